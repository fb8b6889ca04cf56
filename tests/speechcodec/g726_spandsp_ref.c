/* Reference G.726 codec for the tests: spandsp's ITU-validated codec, codes
 * packed most significant bit first. usage: enc|dec <bit rate> <in> <out> */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <spandsp.h>

int main(int argc, char** argv)
{
    if (argc != 5) return 2;
    const int rate = atoi(argv[2]);
    FILE* f = fopen(argv[3], "rb");
    if (!f) return 1;
    static unsigned char in[1 << 22];
    static unsigned char out[1 << 23];
    const size_t n = fread(in, 1, sizeof in, f);
    fclose(f);
    g726_state_t* s = g726_init(NULL, rate, G726_ENCODING_LINEAR, G726_PACKING_LEFT);
    if (!s) return 1;
    int m;
    if (strcmp(argv[1], "enc") == 0)
        m = g726_encode(s, out, (const int16_t*)in, (int)(n / 2));
    else
        m = 2 * g726_decode(s, (int16_t*)out, in, (int)n);
    g726_free(s);
    f = fopen(argv[4], "wb");
    if (!f) return 1;
    fwrite(out, 1, (size_t)m, f);
    return fclose(f) == 0 ? 0 : 1;
}
