// The one place stb_vorbis's decoder is compiled (the header carries its own
// implementation unless STB_VORBIS_HEADER_ONLY is defined).
#include <stb/stb_vorbis.h>
