// Every kind of ability component.
#pragma once

#include "abilities/model/buff_components.h"
#include "abilities/model/condition_components.h"
#include "abilities/model/damage_components.h"
#include "abilities/model/visual_components.h"
