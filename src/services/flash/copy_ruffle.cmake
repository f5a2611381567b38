# Copies what the emulator needs at run time: ruffle.js, its core scripts and
# the WebAssembly files (not the source maps).
file(GLOB files ${FROM}/ruffle.js ${FROM}/core.ruffle.*.js ${FROM}/*.wasm)
file(COPY ${files} DESTINATION ${TO})
