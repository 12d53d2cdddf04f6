// Precompiled for the tests.
#include "common.pch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
