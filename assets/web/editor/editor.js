// The note editor's page: one editable area per field of the note type, talking to the application
// through the web channel object "morvaneEditor". Field HTML comes from imports and is shown and saved
// as it is; the page's content security policy keeps any script in it from running.
(function () {
    'use strict';

    var bridge = null;
    var waiting = [];
    var fields = [];
    var focusedField = null;
    var savedRange = null;
    var lastStatus = '';
    var imageCover = false;
    var COVER_CLICK = "this.style.color=this.style.color=='inherit'?'rgba(0,0,0,0)':'inherit';";

    function callHandler(name) {
        var args = Array.prototype.slice.call(arguments, 1);
        return new Promise(function (resolve, reject) {
            var send = function () {
                bridge.callHandler(name, args, function (reply) {
                    if (reply && reply.ok) resolve(reply.value);
                    else reject(new Error(reply ? reply.error : 'no reply'));
                });
            };
            if (bridge) send();
            else waiting.push(send);
        });
    }

    function fieldOf(node) {
        while (node && node !== document.body) {
            if (node.classList && node.classList.contains('field-body')) return node;
            node = node.parentNode;
        }
        return null;
    }

    function rememberSelection() {
        var selection = window.getSelection();
        if (!selection || selection.rangeCount === 0) return;
        var range = selection.getRangeAt(0);
        var field = fieldOf(range.commonAncestorContainer);
        if (!field) return;
        focusedField = field;
        savedRange = range.cloneRange();
    }

    // The caret of the focused field (or the end of the first field), restored before an insert.
    function caretRange() {
        var field = focusedField || fields[0];
        if (!field) return null;
        field.focus();
        var range = savedRange && fieldOf(savedRange.commonAncestorContainer) === field ? savedRange : null;
        if (!range) {
            range = document.createRange();
            range.selectNodeContents(field);
            range.collapse(false);
        }
        var selection = window.getSelection();
        selection.removeAllRanges();
        selection.addRange(range);
        return range;
    }

    function insertNode(node) {
        var range = caretRange();
        if (!range) return;
        range.deleteContents();
        range.insertNode(node);
        range.setStartAfter(node);
        range.collapse(true);
        var selection = window.getSelection();
        selection.removeAllRanges();
        selection.addRange(range);
        markEdited(fieldOf(node));
        rememberSelection();
    }

    function markEdited(field) {
        if (!field) return;
        field.dataset.edited = '1';
        blockLines(field);
    }

    var BLOCK = /^(DIV|P|UL|OL|LI|DL|H[1-6]|BLOCKQUOTE|PRE|TABLE|HR|SECTION|ARTICLE|FIGURE)$/;

    function isBlock(node) {
        return node.nodeType === 1 && BLOCK.test(node.nodeName);
    }

    // Whitespace and line breaks alone are no line of their own.
    function holdsContent(run) {
        return run.some(function (node) {
            if (node.nodeType === 3) return node.data.trim() !== '';
            return node.nodeType === 1 && node.nodeName !== 'BR';
        });
    }

    // A selection end given against the field itself, as the node it stands after (or before).
    function anchorOf(field, container, offset) {
        if (container !== field) return { node: container, offset: offset };
        if (offset > 0) return { after: field.childNodes[offset - 1] };
        return { before: field.firstChild };
    }

    function placeOf(field, anchor) {
        if (anchor.node) return [anchor.node, anchor.offset];
        var node = anchor.after || anchor.before;
        if (!node || !node.parentNode) return [field, anchor.after ? field.childNodes.length : 0];
        var index = Array.prototype.indexOf.call(node.parentNode.childNodes, node);
        return [node.parentNode, anchor.after ? index + 1 : index];
    }

    // The engine leaves the first line of a field bare and puts only the lines after it into blocks;
    // cards number and orient a field's lines by their blocks, so every line gets one, the first too.
    function blockLines(field) {
        var runs = [];
        var run = [];
        Array.prototype.forEach.call(field.childNodes, function (node) {
            if (isBlock(node)) {
                runs.push(run);
                run = [];
            } else {
                run.push(node);
            }
        });
        runs.push(run);
        runs = runs.filter(holdsContent);
        if (runs.length === 0) return;

        var selection = window.getSelection();
        var range = selection && selection.rangeCount > 0 ? selection.getRangeAt(0) : null;
        var inField = range && field.contains(range.startContainer) && field.contains(range.endContainer);
        var start = inField ? anchorOf(field, range.startContainer, range.startOffset) : null;
        var end = inField ? anchorOf(field, range.endContainer, range.endOffset) : null;

        runs.forEach(function (nodes) {
            var line = document.createElement('div');
            field.insertBefore(line, nodes[0]);
            nodes.forEach(function (node) { line.appendChild(node); });
        });

        if (!inField) return;
        var restored = document.createRange();
        var from = placeOf(field, start);
        var to = placeOf(field, end);
        restored.setStart(from[0], from[1]);
        restored.setEnd(to[0], to[1]);
        selection.removeAllRanges();
        selection.addRange(restored);
        savedRange = restored.cloneRange();
    }

    function valueOf(field) {
        if (field.dataset.edited !== '1') return field.dataset.original || '';
        var html = field.innerHTML;
        return html === '<br>' || html === '<div><br></div>' ? '' : html;
    }

    function sendCommandStatus() {
        var status = JSON.stringify({ bold: { value: document.queryCommandState('bold'), isEnabled: !!focusedField } });
        if (status === lastStatus) return;
        lastStatus = status;
        callHandler('ckeditor5CommandStatus', status).catch(function () {});
    }

    function buildField(entry) {
        var box = document.createElement('div');
        box.className = 'field';
        var name = document.createElement('div');
        name.className = 'field-name';
        name.textContent = String(entry.name);
        var body = document.createElement('div');
        body.className = 'field-body';
        body.contentEditable = 'true';
        body.dataset.placeholder = String(entry.placeholder);
        body.dataset.original = String(entry.value);
        body.innerHTML = String(entry.value);
        body.addEventListener('input', function (event) {
            // Moving nodes under a running composition would break the input method's text.
            if (event.isComposing) body.dataset.edited = '1';
            else markEdited(body);
        });
        body.addEventListener('compositionend', function () { markEdited(body); });
        body.addEventListener('focus', function () { focusedField = body; });
        box.appendChild(name);
        box.appendChild(body);
        return box;
    }

    function pasteImage(file) {
        var reader = new FileReader();
        reader.onload = function () {
            callHandler('handlePastedFiles', JSON.stringify({ base64: String(reader.result) })).catch(function (e) {
                console.warn(e.message);
            });
        };
        reader.readAsDataURL(file);
    }

    // Page functions the application calls.
    window.userParamApp = function (params) {
        document.documentElement.dataset.device = String(params && params.device);
        document.documentElement.dir = params && params.direction === 'rtl' ? 'rtl' : 'ltr';
        if (params && typeof params.fontFamily === 'string') document.documentElement.style.fontFamily = params.fontFamily;
        var labels = params && params.labels && typeof params.labels === 'object' ? params.labels : {};
        Object.keys(labels).forEach(function (id) {
            var button = document.getElementById(id);
            if (button && typeof labels[id] === 'string') button.textContent = labels[id];
        });
        return true;
    };

    window.passParametersApp = function (params) {
        var list = document.getElementById('fields');
        list.textContent = '';
        fields = [];
        focusedField = null;
        savedRange = null;
        var data = params && Array.isArray(params.data) ? params.data : [];
        data.forEach(function (entry) {
            var box = buildField(entry);
            list.appendChild(box);
            fields.push(box.querySelector('.field-body'));
        });
        document.title = String(params && params.tplName);
        return true;
    };

    window.onSavedH5 = function () {
        return JSON.stringify({ message: { data: fields.map(function (field) { return { value: valueOf(field) }; }) } });
    };

    window.insertCustomImage = function (payload) {
        var image = document.createElement('img');
        image.setAttribute('src', String(payload.imageUrl));
        insertNode(image);
        return true;
    };

    window.insertCustomAudio = function (payload) {
        insertNode(document.createTextNode('[sound:' + String(payload.audio) + ']'));
        return true;
    };

    window.insertCustomVideo = function (payload) {
        insertNode(document.createTextNode('[sound:' + String(payload.video) + ']'));
        return true;
    };

    window.insertCustomText = function (payload) {
        insertNode(document.createTextNode(String(payload.text)));
        return true;
    };

    window.insertHtmlContentView = function (payload) {
        var link = document.createElement('span');
        link.className = 'qz-card';
        link.setAttribute('data-card-id', String(payload.card_id));
        link.textContent = String(payload.content);
        insertNode(link);
        insertNode(document.createTextNode('\u00a0'));
        return true;
    };

    // Covers the selected text with the renderer's cover span.
    window.onStyleSet = function (payload) {
        if (!payload || payload.style !== 'cover') return 'unknown style';
        var selection = window.getSelection();
        if (!selection || selection.rangeCount === 0 || selection.isCollapsed) return 'nothing selected';
        var range = selection.getRangeAt(0);
        var field = fieldOf(range.commonAncestorContainer);
        if (!field) return 'nothing selected';
        var cover = document.createElement('span');
        cover.className = 'qz-cover';
        cover.setAttribute('onclick', COVER_CLICK);
        cover.appendChild(range.extractContents());
        range.insertNode(cover);
        markEdited(field);
        return 'covered';
    };

    window.setCkeditorFirstPosition = function () {
        savedRange = null;
        focusedField = fields[0] || null;
        return true;
    };

    function setImageCover(on) {
        imageCover = on;
        document.body.classList.toggle('image-cover', on);
        document.getElementById('imageCoverButton').classList.toggle('on', on);
        callHandler('handleImageCoverNotification', on ? 1 : 0).catch(function () {});
    }

    function start() {
        document.getElementById('boldButton').addEventListener('mousedown', function (event) {
            event.preventDefault();
            document.execCommand('bold');
            markEdited(focusedField);
            sendCommandStatus();
        });
        document.getElementById('coverButton').addEventListener('mousedown', function (event) {
            event.preventDefault();
            window.onStyleSet({ style: 'cover', value: 'cover' });
        });
        document.getElementById('imageCoverButton').addEventListener('click', function () {
            setImageCover(!imageCover);
        });
        document.addEventListener('selectionchange', function () {
            rememberSelection();
            sendCommandStatus();
        });
        document.addEventListener('keydown', function (event) {
            // Escape is the desktop's back action; the page would otherwise keep it from the window.
            if (event.key === 'Escape' && !event.ctrlKey && !event.metaKey && !event.altKey && !event.shiftKey) {
                event.preventDefault();
                callHandler('handleKeyDownEvent', 'Escape').catch(function () {});
                return;
            }
            if (!(event.ctrlKey || event.metaKey) || event.altKey) return;
            var key = event.key.toLowerCase();
            if (key === 's' && !event.shiftKey) {
                event.preventDefault();
                callHandler('handleKeyDownEvent', 's').catch(function () {});
            } else if (key === 'b') {
                event.preventDefault();
                document.execCommand('bold');
                markEdited(fieldOf(event.target));
                sendCommandStatus();
            }
        });
        document.addEventListener('paste', function (event) {
            var items = event.clipboardData ? event.clipboardData.items : [];
            for (var i = 0; i < items.length; i++) {
                if (items[i].kind === 'file' && items[i].type.indexOf('image/') === 0) {
                    event.preventDefault();
                    pasteImage(items[i].getAsFile());
                    return;
                }
            }
            markEdited(fieldOf(event.target));
        });
        new QWebChannel(qt.webChannelTransport, function (channel) {
            bridge = channel.objects.morvaneEditor;
            waiting.forEach(function (send) { send(); });
            waiting = [];
            callHandler('loadNotification', 'ready').catch(function () {});
        });
    }

    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
    else start();
})();
