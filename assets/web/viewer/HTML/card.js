// Card page scripts: sounds, the calls to the application's channels, and two touches to the page
// once it is parsed. The channels (AlertChannel, QZPlayWordChannel, QZCheckWordChannel, ImageChannel,
// QZCardChannel) are page globals that the application puts in place before this file runs.
(function () {
    'use strict';

    function send(channel, message) {
        var target = window[channel];
        if (target && typeof target.postMessage === 'function')
            target.postMessage(typeof message === 'string' ? message : JSON.stringify(message));
    }

    // Plays the audio element whose id is the media name, from its start, and pauses the others.
    window.playSound = function (name) {
        var audio = document.getElementById(name);
        if (!audio || typeof audio.play !== 'function') return;
        var media = document.querySelectorAll('audio, video');
        for (var i = 0; i < media.length; i++) {
            if (media[i] !== audio) media[i].pause();
        }
        audio.currentTime = 0;
        var playing = audio.play();
        if (playing && typeof playing.catch === 'function') playing.catch(function () {});
    };

    // For templates: read a word aloud, or look it up.
    window.playWord = function (word) {
        send('QZPlayWordChannel', { playWordId: String(word) });
    };
    window.checkWord = function (word) {
        send('QZCheckWordChannel', { wordId: String(word) });
    };

    // A media file beside the page: no scheme, not absolute.
    function isLocal(src) {
        return !!src && !/^[a-zA-Z][a-zA-Z0-9+.-]*:/.test(src) && src.charAt(0) !== '/';
    }

    // The gallery shows media files lying flat beside the page and web pictures.
    function inGallery(src) {
        return (isLocal(src) && !/[\/\\]/.test(src)) || /^https?:\/\//i.test(src || '');
    }

    function attributes(selector, name) {
        return Array.prototype.map.call(document.querySelectorAll(selector), function (element) {
            return element.getAttribute(name);
        });
    }

    document.addEventListener('click', function (event) {
        var target = event.target;
        if (!(target instanceof Element)) return;
        // The replay and hint links carry an empty address; the page must not go anywhere.
        if (target.closest('a.replaybutton, a.hint')) {
            event.preventDefault();
            return;
        }
        var link = target.closest('.qz-card[data-card-id]');
        if (link) {
            event.preventDefault();
            send('QZCardChannel', {
                card_Id: link.getAttribute('data-card-id'),
                all_Id: attributes('.qz-card[data-card-id]', 'data-card-id')
            });
            return;
        }
        if (target.tagName === 'IMG' && !target.closest('a, .qz-cover, .qz-cover-random')) {
            var src = target.getAttribute('src');
            if (!inGallery(src)) return;
            send('ImageChannel', { all: attributes('img[src]', 'src').filter(inGallery), current: src });
        }
    });

    // The renderer writes a line feed on each side of a cover's text and one after it; in running
    // text they would show as blanks around the covered words.
    function trimLineFeed(node, atStart) {
        if (!node || node.nodeType !== Node.TEXT_NODE) return;
        var text = node.nodeValue;
        if (atStart && text.charAt(0) === '\n') node.nodeValue = text.substring(1);
        else if (!atStart && text.charAt(text.length - 1) === '\n') node.nodeValue = text.substring(0, text.length - 1);
    }

    function tidyCovers() {
        var covers = document.querySelectorAll('.qz-cover');
        for (var i = 0; i < covers.length; i++) {
            trimLineFeed(covers[i].firstChild, true);
            trimLineFeed(covers[i].lastChild, false);
            trimLineFeed(covers[i].nextSibling, true);
        }
    }

    // The dark display style inverts the page; pictures are turned back (see card.css).
    function markInverted() {
        var filter = window.getComputedStyle(document.body).filter || '';
        if (filter.indexOf('invert') >= 0) document.documentElement.classList.add('qz-inverted');
    }

    document.addEventListener('DOMContentLoaded', function () {
        tidyCovers();
        markInverted();
    });
})();
