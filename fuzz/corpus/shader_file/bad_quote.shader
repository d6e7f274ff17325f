@shader "A
