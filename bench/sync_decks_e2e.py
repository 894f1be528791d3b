#!/usr/bin/env python3
"""An incremental sync after renaming every deck, end to end: the sync driver against the service program
on 127.0.0.1, each run after renaming all decks again. Prints per-run wall and CPU seconds (driver and
service) and the medians.

usage: sync_decks_e2e.py BUILD_DIR WORK_DIR DECKS [RUNS]
"""
import json
import os
import re
import resource
import sqlite3
import statistics
import subprocess
import sys
import time
import urllib.request

build, work, decks = sys.argv[1], sys.argv[2], int(sys.argv[3])
runs = int(sys.argv[4]) if len(sys.argv) > 4 else 5
home = os.path.join(work, 'home')
data = os.path.join(work, 'service')
os.makedirs(os.path.join(home, 'documents'), exist_ok=True)
os.makedirs(data, exist_ok=True)
collection = os.path.join(home, 'documents', 'collection.anki2')
FIRST = 1700000000000


def write_decks(prefix, mod):
    db = sqlite3.connect(collection)
    doc = json.loads(db.execute('SELECT decks FROM col WHERE id = 1').fetchone()[0])
    model = doc['1']
    for i in range(decks):
        deck = dict(model)
        deck['id'] = FIRST + i
        deck['name'] = '%s %d' % (prefix, i)
        deck['mod'] = mod
        deck['conf'] = 1
        doc[str(FIRST + i)] = deck
    db.execute('UPDATE col SET decks = ? WHERE id = 1', (json.dumps(doc, ensure_ascii=False, separators=(',', ':')),))
    db.commit()
    db.close()


if not os.path.exists(collection):
    subprocess.run([os.path.join(build, 'bench', 'make-collection'), collection, '--cards', '2000', '--decks', '10',
                    '--flat-decks', '--revlog', '2000'], check=True, stdout=subprocess.DEVNULL)
write_decks('Topic', int(time.time()))

console = open(os.path.join(work, 'service.out'), 'w+')
port_file = os.path.join(work, 'port')
if os.path.exists(port_file):
    os.remove(port_file)
service = subprocess.Popen([os.path.join(build, 'morvane-service'), '--data', data, '--port-file', port_file,
                            '--max-body-mb', '1024', '--quota-mb', '65536'], stdout=console, stderr=subprocess.STDOUT)
try:
    for _ in range(100):
        if os.path.exists(port_file) and open(port_file).read().strip():
            break
        time.sleep(0.1)
    port = int(open(port_file).read().strip())
    url = 'http://127.0.0.1:%d/' % port

    def post(path, body, token=None):
        request = urllib.request.Request(url + path, json.dumps(body).encode(), {'Content-Type': 'application/json'})
        if token:
            request.add_header('token', token)
        return json.load(urllib.request.urlopen(request, timeout=600))

    phone = '13800138000'
    assert post('api/user/sendSms', {'mobile': phone})['result_code'] == 1
    time.sleep(0.3)
    console.flush()
    code = re.findall(r'verification code for [^:]*: (\d{6})', open(console.name).read())[-1]
    login = post('api/user/smsLogin', {'mobile': phone, 'captcha': code})
    token, user = login['data']['token'], str(login['data']['user_id'])

    def service_cpu():
        fields = open('/proc/%d/stat' % service.pid).read().rsplit(')', 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf('SC_CLK_TCK')

    def sync(choose=None):
        args = [os.path.join(build, 'tests', 'sync_driver', 'morvane_sync_driver'), '--home', home, '--service', url,
                '--token', token, '--user', user]
        if choose:
            args += ['--choose', choose]
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        service_before = service_cpu()
        start = time.monotonic()
        run = subprocess.run(args, capture_output=True, text=True, env=dict(os.environ, QT_QPA_PLATFORM='offscreen'))
        wall = time.monotonic() - start
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
        if 'outcome succeeded' not in run.stdout:
            sys.exit('sync failed:\n' + run.stdout[-3000:] + run.stderr[-3000:])
        return wall, cpu, service_cpu() - service_before

    print('first sync (whole upload): %.1f s' % sync('upload')[0], flush=True)
    results = []
    for r in range(runs):
        write_decks('Run %d topic' % r, int(time.time()) + r + 1)
        results.append(sync())
        print('run %d: wall %.2f s, driver CPU %.2f s, service CPU %.2f s' % ((r,) + results[-1]), flush=True)
    print('decks %d medians: wall %.2f s, driver CPU %.2f s, service CPU %.2f s' %
          (decks, statistics.median(x[0] for x in results), statistics.median(x[1] for x in results),
           statistics.median(x[2] for x in results)))
finally:
    service.terminate()
    service.wait(30)
