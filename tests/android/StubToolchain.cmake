# Toolchain file for the Android configure check: it only sets ANDROID, as the NDK's toolchain file
# does, and keeps the host's compiler, so the Android branch of the build files is configured and
# generated without an NDK. Nothing built from it runs on a phone.
set(ANDROID ON)
