#pragma once

/// Has the allocator map each block of 128 KiB or more, such as the pixels of most pictures, apart from the heaps, and
/// give it back to the system as soon as it is freed. The allocator would otherwise raise that bound to the largest
/// block freed so far, after which the pictures of each screen that is opened, decoded on several threads and dropped
/// a few screens later, are cut from the heaps of the threads that decoded them, and leave holes there that the
/// process keeps.
void MapLargeBlocksApart();
