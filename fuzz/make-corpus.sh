#!/usr/bin/env bash
# Regenerates the small seed files of the image fuzzers with ImageMagick and
# libjpeg-turbo's cjpeg: one file per variant the decoders know, a few pixels
# each, so the whole corpus stays a few kilobytes.
set -euo pipefail
cd "$(dirname "$0")/corpus"
convert=/usr/bin/convert
[ -x "$convert" ] || convert=convert
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$convert" -seed 7 -size 9x5 gradient:red-blue \( -size 9x5 xc: +noise Random \) \
  -compose blend -define compose:args=60 -composite \
  \( -size 9x5 gradient:white-black \) -compose CopyOpacity -composite "PNG32:$tmp/src.png"
"$convert" "$tmp/src.png" -alpha off "PPM:$tmp/src.ppm"
mkdir -p Tga Bmp Pcx Dds Jpeg
"$convert" "$tmp/src.png" -type TrueColor -compress None Tga/rgb.tga
"$convert" "$tmp/src.png" -type TrueColorAlpha -compress RLE Tga/rgba-rle.tga
"$convert" "$tmp/src.png" -type TrueColor -orient TopLeft -compress RLE Tga/top-left.tga
"$convert" "$tmp/src.png" -type TrueColor BMP3:Bmp/rgb.bmp
"$convert" "$tmp/src.png" -type TrueColor BMP2:Bmp/os2.bmp
"$convert" "$tmp/src.png" -colors 16 -type Palette -compress None BMP3:Bmp/4bit.bmp
"$convert" "$tmp/src.png" -monochrome BMP3:Bmp/1bit.bmp
"$convert" "$tmp/src.png" -type Palette BMP:Bmp/v5-rle8.bmp
"$convert" "$tmp/src.png" -alpha off -type TrueColor PCX:Pcx/rgb.pcx
"$convert" "$tmp/src.png" -alpha off -type Palette PCX:Pcx/palette.pcx
"$convert" "$tmp/src.png" -define dds:compression=dxt1 DDS:Dds/dxt1.dds
"$convert" "$tmp/src.png" -define dds:compression=dxt3 DDS:Dds/dxt3.dds
"$convert" -size 8x8 xc:red -alpha set -define dds:compression=dxt5 -define dds:mipmaps=3 DDS:Dds/dxt5-mips.dds
cjpeg -baseline -sample 2x2 -outfile Jpeg/420.jpg "$tmp/src.ppm"
cjpeg -baseline -sample 1x1 -restart 1B -outfile Jpeg/444-restart.jpg "$tmp/src.ppm"
cjpeg -baseline -grayscale -outfile Jpeg/grey.jpg "$tmp/src.ppm"
printf '0: 0 63 0 0;\n1 2: 0 63 0 0;\n' > "$tmp/scans"
cjpeg -baseline -sample 2x1 -scans "$tmp/scans" -outfile Jpeg/two-scans.jpg "$tmp/src.ppm"

# Base64 as the engine's encoder writes it (72 characters a line) and as mail
# does (76 and CR LF), ending in no, one and two padding characters.
mkdir -p Base64
base64 -w 72 Md2/pyramid.md2 > Base64/model-72.b64
base64 -w 76 Jpeg/grey.jpg | sed 's/$/\r/' > Base64/picture-76-crlf.b64
head -c 100 Jpeg/420.jpg | base64 -w 0 > Base64/two-pads.b64

# The sample model the demo data generator writes (a build's run folder has
# it); the parser target's copy starts with its options byte (1: UTF-8).
sample=../../build/run/Data/Models/xml/sample.xml
if [ -f "$sample" ]; then
  cp "$sample" XmlModel/sample.xml
  { printf '\001'; cat "$sample"; } > XmlParser/sample.xml
fi
