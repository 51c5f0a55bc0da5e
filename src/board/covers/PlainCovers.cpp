/*
 * Registers five covers as components; none of them needs further code here.
 */
#include "board/covers/PlainCovers.h"

#include "engine/data/ComponentRegistry.h"

namespace Corvalis {

REGISTER_COMPONENT(ChainCover);
REGISTER_COMPONENT(BlindCover);
REGISTER_COMPONENT(SlimeCover);
REGISTER_COMPONENT(WingCover);
REGISTER_COMPONENT(RopeCover);

}  // namespace Corvalis
