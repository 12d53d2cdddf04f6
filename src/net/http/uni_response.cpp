/*
 * Decodes the body by its header's charset; an absent body gives empty text.
 */
#include "net/http/uni_response.h"

#include "net/http/text_decoding.h"

namespace bw::Core {

std::string UniResponse::GetString() const { return Content ? DecodeText(*Content, CharsetOf(ContentType)) : ""; }

}  // namespace bw::Core
