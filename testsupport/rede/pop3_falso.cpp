#include "testsupport/rede/pop3_falso.h"

#include <QSet>
#include <QTcpSocket>
#include <memory>

struct Pop3Falso::Sessao {
  QByteArray buffer;
  bool usuarioOk = false;
  bool logado = false;
  QSet<int> apagadas;   // numbers from 1
};

namespace {
QByteArray Ok(const QByteArray& texto = {}) { return "+OK " + texto + "\r\n"; }
QByteArray Erro() { return QByteArrayLiteral("-ERR\r\n"); }

// Multi-line answer: lines beginning with "." doubled, then the final ".".
QByteArray MultiLinha(QByteArray texto) {
  texto.replace("\r\n", "\n");
  if (texto.endsWith('\n')) texto.chop(1);
  QByteArray r;
  for (const QByteArray& l : texto.split('\n')) r += (l.startsWith('.') ? "." + l : l) + "\r\n";
  return r;
}
}  // namespace

Pop3Falso::Pop3Falso(QByteArray usuario, QByteArray senha) : usuario_(std::move(usuario)), senha_(std::move(senha)) {
  Iniciar();
}

Pop3Falso::~Pop3Falso() { Parar(); }

void Pop3Falso::Adicionar(const QByteArray& mensagem) {
  QMutexLocker trava(&mutex_);
  mensagens_.push_back(mensagem);
}

std::vector<QByteArray> Pop3Falso::Mensagens() const {
  QMutexLocker trava(&mutex_);
  return mensagens_;
}

QList<QByteArray> Pop3Falso::Comandos() const {
  QMutexLocker trava(&mutex_);
  return comandos_;
}

QString Pop3Falso::Servidor() const { return QStringLiteral("127.0.0.1:") + QString::number(Porta()); }

void Pop3Falso::NovaConexao(QTcpSocket& socket) {
  auto sessao = std::make_shared<Sessao>();
  socket.write(Ok("POP3 de teste"));
  QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this, &socket, sessao] {
    sessao->buffer += socket.readAll();
    qsizetype fimLinha;
    while ((fimLinha = sessao->buffer.indexOf("\r\n")) >= 0) {
      const QByteArray linha = sessao->buffer.left(fimLinha);
      sessao->buffer.remove(0, fimLinha + 2);
      bool fim = false;
      socket.write(Responder(*sessao, linha, fim));
      if (fim) socket.disconnectFromHost();
    }
  });
}

QByteArray Pop3Falso::Conteudo(int numero, int linhasCorpo) const {
  const QByteArray& m = mensagens_[static_cast<size_t>(numero - 1)];
  if (linhasCorpo < 0) return m;
  const qsizetype fimCabecalho = m.indexOf("\r\n\r\n");
  const QByteArray cabecalho = fimCabecalho < 0 ? m : m.left(fimCabecalho + 2);
  QByteArray corpo;
  const QList<QByteArray> linhas = fimCabecalho < 0 ? QList<QByteArray>() : m.mid(fimCabecalho + 4).split('\n');
  for (int i = 0; i < linhasCorpo && i < linhas.size(); ++i) corpo += linhas[i] + '\n';
  return cabecalho + "\r\n" + corpo;
}

QByteArray Pop3Falso::Listar(const Sessao& s) const {
  QByteArray r = Ok();
  for (int n = 1; n <= static_cast<int>(mensagens_.size()); ++n)
    if (!s.apagadas.contains(n)) r += QByteArray::number(n) + ' ' + QByteArray::number(mensagens_[n - 1].size()) + "\r\n";
  return r + ".\r\n";
}

QByteArray Pop3Falso::Responder(Sessao& s, const QByteArray& linha, bool& fim) {
  QMutexLocker trava(&mutex_);
  const QList<QByteArray> partes = linha.split(' ');
  const QByteArray comando = partes.value(0).toUpper();
  comandos_ << (comando == "PASS" ? QByteArrayLiteral("PASS") : linha);
  const int numero = partes.value(1).toInt();
  const bool valida = numero >= 1 && numero <= static_cast<int>(mensagens_.size()) && !s.apagadas.contains(numero);
  if (comando == "QUIT") {
    fim = true;
    if (s.logado) {
      for (int n = static_cast<int>(mensagens_.size()); n >= 1; --n)
        if (s.apagadas.contains(n)) mensagens_.erase(mensagens_.begin() + (n - 1));
    }
    return Ok("tchau");
  }
  if (comando == "USER") {
    s.usuarioOk = partes.value(1) == usuario_;
    return Ok();
  }
  if (comando == "PASS") {
    s.logado = s.usuarioOk && linha.mid(5) == senha_;
    return s.logado ? Ok() : Erro();
  }
  if (!s.logado) return Erro();
  if (comando == "STAT")
    return Ok(QByteArray::number(static_cast<int>(mensagens_.size()) - s.apagadas.size()) + " 0");
  if (comando == "LIST") return Listar(s);
  if (comando == "NOOP") return Ok();
  if (comando == "RSET") {
    s.apagadas.clear();
    return Ok();
  }
  if (!valida) return Erro();
  if (comando == "DELE") {
    s.apagadas.insert(numero);
    return Ok();
  }
  if (comando == "RETR") return Ok() + MultiLinha(Conteudo(numero, -1)) + ".\r\n";
  if (comando == "TOP") return Ok() + MultiLinha(Conteudo(numero, partes.value(2).toInt())) + ".\r\n";
  return Erro();
}
