@shader "A"
@ztest Sideways
