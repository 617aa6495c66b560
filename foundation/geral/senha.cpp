// Salted, slow password hashes and the throttle of failed attempts.
#include "foundation/geral/senha.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QByteArray>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/relogio.h"

namespace {

const QString Esquema = QStringLiteral("pbkdf2-sha256");
constexpr int Rodadas = 100000;
constexpr int TamanhoSal = 16;
constexpr int TamanhoHash = 32;
constexpr int FalhasLivres = 2;           // the first failures answer at once
constexpr int EsperaMaximaMs = 30000;

int falhas = 0;

QByteArray Derivar(const QString& senha, const QByteArray& sal, int rodadas) {
  const QByteArray texto = senha.toUtf8();
  QByteArray saida(TamanhoHash, '\0');
  if (PKCS5_PBKDF2_HMAC(texto.constData(), static_cast<int>(texto.size()),
                        reinterpret_cast<const unsigned char*>(sal.constData()), static_cast<int>(sal.size()),
                        rodadas, EVP_sha256(), TamanhoHash, reinterpret_cast<unsigned char*>(saida.data())) != 1)
    throw std::runtime_error("PBKDF2 falhou");
  return saida;
}

bool IguaisTempoConstante(const QByteArray& a, const QByteArray& b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
}

Consulta* ConsultaUsuario(const QString& cod) {
  auto* q = new Consulta;
  q->SetConnection(Conexao);
  q->SQL << QStringLiteral("select sen, senhas from usuario where cod = :cod");
  q->SetParam(QStringLiteral("cod"), cod.toLongLong());
  q->Open();
  return q;
}

bool Falhou() {
  RegistrarFalhaSenha();
  return false;
}

}  // namespace

QString GerarHashSenha(const QString& senha) {
  QByteArray sal(TamanhoSal, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(sal.data()), TamanhoSal) != 1)
    throw std::runtime_error("RAND_bytes falhou");
  return QStringList{Esquema, QString::number(Rodadas), QString::fromLatin1(sal.toBase64()),
                     QString::fromLatin1(Derivar(senha, sal, Rodadas).toBase64())}
      .join(QLatin1Char('$'));
}

bool ConferirHashSenha(const QString& armazenado, const QString& senha) {
  const QStringList partes = armazenado.split(QLatin1Char('$'));
  if (partes.size() != 4 || partes[0] != Esquema) return false;
  bool ok = false;
  const int rodadas = partes[1].toInt(&ok);
  if (!ok || rodadas < 1) return false;
  const QByteArray sal = QByteArray::fromBase64(partes[2].toLatin1());
  const QByteArray hash = QByteArray::fromBase64(partes[3].toLatin1());
  if (sal.isEmpty() || hash.size() != TamanhoHash) return false;
  return IguaisTempoConstante(Derivar(senha, sal, rodadas), hash);
}

void DefinirSenhaUsuario(const QString& cod, const QString& senha) {
  Conexao->ExecSQL(QStringLiteral("update usuario set senhas = $1, sen = '' where cod = $2"),
                   {GerarHashSenha(senha), cod.toLongLong()});
}

bool ConferirSenhaUsuario(const QString& cod, const QString& senha) {
  std::unique_ptr<Consulta> q(ConsultaUsuario(cod));
  if (q->IsEmpty()) return Falhou();
  const QString hash = q->FieldByName(QStringLiteral("senhas"))->AsString();
  // A row written before the hashes: its clear password counts once and is
  // replaced by the hash at once.
  const QString clara = q->FieldByName(QStringLiteral("sen"))->AsString();
  q.reset();
  if (!hash.isEmpty()) {
    if (!ConferirHashSenha(hash, senha)) return Falhou();
  } else {
    if (clara != senha) return Falhou();
    DefinirSenhaUsuario(cod, senha);
  }
  ZerarFalhasSenha();
  return true;
}

void RegistrarFalhaSenha() {
  ++falhas;
  if (const int espera = EsperaAposFalhas(falhas); espera > 0) Relogio::Dormir(espera);
}

void ZerarFalhasSenha() { falhas = 0; }

int EsperaAposFalhas(int n) {
  if (n <= FalhasLivres) return 0;
  const int expoente = std::min(n - FalhasLivres - 1, 15);
  return std::min(1000 << expoente, EsperaMaximaMs);
}
