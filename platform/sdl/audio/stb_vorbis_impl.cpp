// The one place stb_vorbis's decoder is compiled (Debian's header holds it).
#include <stb_vorbis.h>
