#pragma once

/// Has the allocator map each block of 256 KiB or more, such as the pixels of the larger pictures, apart from the
/// heaps, and give it back to the system as soon as it is freed. The allocator would otherwise raise that bound to the
/// largest block freed so far, after which the pictures of each screen that is opened, decoded on several threads and
/// dropped a few screens later, are cut from the heaps of the threads that decoded them, and leave holes there that
/// the process keeps. The allocator's own first bound, 128 KiB, keeps less still, but maps and clears anew many of the
/// blocks that a rebuilt board asks for, which costs a restart a quarter of its time.
void MapLargeBlocksApart();
