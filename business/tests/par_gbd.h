#pragma once
// A fake database manager for the exchange tests: it lives in the program's
// sleep, so every sleep moves the clock and lets the peer look at the
// files, and no test waits for real.  Each including test file gets its own
// copy (anonymous namespace); derive a fixture of your own from Gbd.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <functional>

#include "business/gbd.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/pasta_teste.h"

namespace {

QByteArray Ler(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Gravar(const QString& arquivo, const QByteArray& dados) {
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(dados);
}

class Gbd : public ::testing::Test {
protected:
  void SetUp() override {
    pgAnterior = Pg;
    Pg.gNomeComputador = "ESTACAO1";
    QDir(pasta.Caminho()).mkpath("Db");
    requisicao = pasta.Arquivo("Db/ESTACAO1.req");
    resposta = pasta.Arquivo("Db/ESTACAO1.res");
    agora = QDateTime(QDate(2024, 3, 10), QTime(10, 0));
    Relogio::DefinirAgora([this] { return agora; });
    Relogio::DefinirDormir([this](int ms) {
      agora = agora.addMSecs(ms);
      dormido += ms;
      if (peer) peer();
    });
    UsarGBD = true;
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    Relogio::DefinirDormir({});
    UsarGBD = false;
    SeparadorMilhar = u'.';
    SeparadorDecimal = u',';
    Pg = pgAnterior;
  }

  // The peer answers once it sees a complete request; the answer's first
  // byte is flipped from "g" to its final status after `atraso` sleeps.
  void Responder(const QByteArray& respostaFinal, int atraso = 0) {
    peer = [this, respostaFinal, atraso, passos = -1]() mutable {
      if (passos < 0) {
        const QByteArray req = Ler(requisicao);
        if (req.isEmpty() || req[0] != 'f') return;
        pedido = req;
        QByteArray escrita = respostaFinal;
        if (atraso > 0) escrita[0] = 'g';
        Gravar(resposta, escrita);
        passos = 0;
      } else if (++passos == atraso) {
        Gravar(resposta, respostaFinal);
      }
    };
  }

  PastaTeste pasta;
  tPg pgAnterior;
  QString requisicao, resposta;
  QDateTime agora;
  qint64 dormido = 0;
  std::function<void()> peer;
  QByteArray pedido;   // the request as the peer read it
};

}  // namespace
