#pragma once
// UndoStack<T>: a bounded history as a ring of capacity + 1 linked nodes with a cursor. The entries
// before the cursor are the undo side, the ones from the cursor on the redo side; one node is always
// spare. When the ring is full a push drops the oldest entry instead of growing.
//
// T is a nullable handle (a pointer or a smart pointer): a node "without data" holds T{}.
#include <stdexcept>
#include <utility>
#include <vector>

namespace fig::editor {

template <class T> class UndoStack {
public:
    class Node {
    public:
        Node* Next = nullptr;
        Node* Prev = nullptr;
        T Data{};
        const UndoStack* Stack() const { return m_stack; }

    private:
        friend class UndoStack;
        const UndoStack* m_stack = nullptr;
    };

    // Walks the held entries' nodes, oldest first: the undo side, then the redo side.
    class Iterator {
    public:
        Iterator(Node* node, int remaining) : m_node(node), m_remaining(remaining) {}
        Node& operator*() const { return *m_node; }
        Node* operator->() const { return m_node; }
        Iterator& operator++() {
            m_node = m_node->Next;
            --m_remaining;
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_remaining == other.m_remaining; }

    private:
        Node* m_node;
        int m_remaining;
    };

    explicit UndoStack(int size) {
        if (size < 1) throw std::out_of_range("size < 1");
        m_nodes.resize(size_t(size) + 1);
        for (size_t i = 0; i < m_nodes.size(); ++i) {
            m_nodes[i].m_stack = this;
            m_nodes[i].Next = &m_nodes[(i + 1) % m_nodes.size()];
            m_nodes[i].Prev = &m_nodes[(i + m_nodes.size() - 1) % m_nodes.size()];
        }
        m_first = &m_nodes.front();
        m_last = &m_nodes.back();
        m_tos = m_first;
    }
    UndoStack(const UndoStack&) = delete;
    UndoStack& operator=(const UndoStack&) = delete;

    int Count() const { return m_count; }
    bool CanPop() const { return m_tosIndex > 0; }
    bool CanRestore() const { return m_tosIndex < m_count; }

    // Writes the item at the cursor. Entries that leave the history (the oldest one when full, or
    // the whole redo side) are appended to purgeList when it is given.
    void Push(T item, std::vector<T>* purgeList = nullptr) {
        if (!item) throw std::invalid_argument("item");
        if (m_tos == m_last) {
            m_last = m_tos->Next;
            m_first = m_last->Next;
            if (m_last->Data && purgeList) purgeList->push_back(m_last->Data);
        } else {
            DropRedoSide(purgeList);
            ++m_tosIndex;
            m_count = m_tosIndex;
        }
        m_tos->Data = std::move(item);
        m_tos = m_tos->Next;
        m_tos->Data = T{};
    }

    // Moves the cursor back over the newest undo entry, which stays held as the redo side.
    T Pop() {
        if (m_tosIndex == 0) throw std::logic_error("Stack is empty");
        m_tos = m_tos->Prev;
        --m_tosIndex;
        return m_tos->Data;
    }

    // Moves the cursor forward over the first redo entry.
    T Restore() {
        if (!CanRestore()) throw std::logic_error("Nothing to restore");
        T data = m_tos->Data;
        m_tos = m_tos->Next;
        ++m_tosIndex;
        return data;
    }

    // The entry Pop() would return; T{} when the undo side is empty.
    T Peek() const { return m_tosIndex > 0 ? m_tos->Prev->Data : T{}; }

    void Clear() {
        for (Node& node : m_nodes) node.Data = T{};
        m_tos = m_first;
        m_tosIndex = 0;
        m_count = 0;
    }

    Node* Find(const T& data) const {
        Node* node = m_first;
        for (size_t i = 0; i < m_nodes.size(); ++i, node = node->Next)
            if (node->Data && node->Data == data) return node;
        return nullptr;
    }

    // Takes a held entry out of the history wherever it is; its node becomes the spare one.
    T Purge(Node* node) {
        if (!node || node->m_stack != this) throw std::invalid_argument("node does not belong to this stack");
        if (m_count == 0) throw std::logic_error("stack is empty");
        if (!node->Data) return T{};
        // An undo-side entry shortens the undo side; a redo-side one only the redo side.
        if (IndexOf(node) < m_tosIndex) --m_tosIndex;
        if (node != m_last) Relink(node);
        --m_count;
        if (m_tosIndex > m_count) m_tosIndex = m_count;
        return std::exchange(node->Data, T{});
    }

    Iterator begin() const { return Iterator(m_first, m_count); }
    Iterator end() const { return Iterator(m_first, 0); }

private:
    void DropRedoSide(std::vector<T>* purgeList) {
        Node* node = m_tos;
        for (int i = m_tosIndex; i < m_count; ++i, node = node->Next) {
            if (node->Data && purgeList) purgeList->push_back(node->Data);
            node->Data = T{};
        }
    }

    int IndexOf(const Node* node) const {
        const Node* walk = m_first;
        int index = 0;
        while (walk != node && walk != m_last) {
            walk = walk->Next;
            ++index;
        }
        return index;
    }

    void Relink(Node* node) {
        if (m_first == node) m_first = node->Next;
        if (m_tos == node) m_tos = node->Next;
        node->Prev->Next = node->Next;
        node->Next->Prev = node->Prev;
        node->Prev = m_last;
        node->Next = m_last->Next;
        m_last->Next->Prev = node;
        m_last->Next = node;
        m_last = node;
    }

    std::vector<Node> m_nodes; // never resized: the links point into it
    Node* m_first = nullptr;
    Node* m_last = nullptr;
    Node* m_tos = nullptr;
    int m_tosIndex = 0;
    int m_count = 0;
};

} // namespace fig::editor
