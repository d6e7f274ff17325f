@shader "A"
@queue 888888888888888
