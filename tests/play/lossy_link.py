"""A bad network between the games and a server on this machine."""
import asyncio
import random
import socket
import threading

HOST = "127.0.0.1"
JITTER = 0.1


class LossyLink:
    """Stands in for the server at `url`. Each datagram, either way, is lost with the chance `loss` or comes about
    `delay` seconds late, and so perhaps out of order. The backend's TCP, on the same port number, passes unharmed.
    """

    def __init__(self, server_port, delay, loss, seed):
        self.server = (HOST, server_port)
        self.delay, self.loss, self.chance = delay, loss, random.Random(seed)
        self.lost = 0
        self.to_server = {}
        self.listener, self.front = bind_both()
        self.url = f"http://{HOST}:{self.front.getsockname()[1]}"
        self.closing = threading.Event()
        self.thread = threading.Thread(target=asyncio.run, args=[self.serve()])

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *_):
        self.closing.set()
        self.thread.join()
        for each in [self.front, *self.to_server.values()]:
            each.close()

    async def serve(self):
        self.loop = asyncio.get_running_loop()
        self.loop.add_reader(self.front, self.from_game)
        backend = await asyncio.start_server(self.pass_connection, sock=self.listener)
        await asyncio.to_thread(self.closing.wait)
        backend.close()

    def from_game(self):
        datagram, game = self.front.recvfrom(65536)
        if game not in self.to_server:
            # The relay tells its players apart by their addresses.
            own = self.to_server[game] = socket.socket(type=socket.SOCK_DGRAM)
            self.loop.add_reader(own, lambda: self.send(self.front, own.recv(65536), game))
        self.send(self.to_server[game], datagram, self.server)

    def send(self, through, datagram, to):
        if self.chance.random() < self.loss:
            self.lost += 1
        else:
            self.loop.call_later(self.delay * self.chance.uniform(1 - JITTER, 1 + JITTER), through.sendto, datagram, to)

    async def pass_connection(self, from_game, to_game):
        from_server, to_server = await asyncio.open_connection(*self.server)
        await asyncio.wait([asyncio.create_task(copy(from_game, to_server)),
                            asyncio.create_task(copy(from_server, to_game))])


async def copy(reader, writer):
    try:
        while data := await reader.read(65536):
            writer.write(data)
    except ConnectionError:
        pass
    finally:
        writer.close()


def bind_both():
    """A TCP listener and a UDP socket with one port number."""
    while True:
        listener, datagrams = socket.create_server((HOST, 0)), socket.socket(type=socket.SOCK_DGRAM)
        try:
            datagrams.bind(listener.getsockname())
            return listener, datagrams
        except OSError:
            listener.close()
            datagrams.close()
