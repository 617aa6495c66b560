// test-label: db
// The numbering of own notes on the real database: a sequence per origin,
// model, series and company, under a lock that two workstations share.
#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <thread>

#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "invoicing/form/numeracao_nota.h"
#include "testsupport/banco_teste.h"

namespace {

class NumeracaoNota : public BancoTeste {
protected:
  static SequenciaNota Sequencia(const char* cnpj) {
    SequenciaNota s;
    s.modelo = QStringLiteral("55");
    s.serie = QStringLiteral("001");
    s.cnpj = QLatin1String(cnpj);
    return s;
  }
  static void GravarNumero(TConexao& c, int numero, const char* cnpj, int imp = 0) {
    c.ExecSQL(QStringLiteral("insert into notfis (cod, proter, mod, ser, cgcemi, imp) values ($1, 'P', '55', '001', $2, $3)"),
              {numero, QLatin1String(cnpj), imp});
  }
  int Numerar(const char* cnpj, int primeiro = 1) {
    conexao->StartTransaction();
    const int n = NumerarNota(Sequencia(cnpj), primeiro, conexao);
    GravarNumero(*conexao, n, cnpj);
    conexao->Commit();
    return n;
  }
};

TEST_F(NumeracaoNota, SequenciaVaziaComecaNaBaseESegueDoUltimo) {
  EXPECT_EQ(Numerar("11222333000181"), 1);
  conexao->ExecSQL("insert into notfis (cod, proter, mod, ser, cgcemi) values (812, 'P', '55', '001', '11222333000181'), "
                   "(900, 'P', '55', '002', '11222333000181'), (950, 'T', '55', '001', '11222333000181'), "
                   "(990, 'P', '65', '001', '11222333000181')");
  EXPECT_EQ(Numerar("11222333000181"), 813);
  // Another base for an empty sequence (the imports' last code).
  EXPECT_EQ(Numerar("99888777000166", 5001), 5001);
}

TEST_F(NumeracaoNota, EmpresasQueDividemModeloESerieContamSeparado) {
  EXPECT_EQ(Numerar("11222333000181"), 1);
  EXPECT_EQ(Numerar("11222333000181"), 2);
  EXPECT_EQ(Numerar("99888777000166"), 1);
  EXPECT_EQ(Numerar("11222333000181"), 3);
}

TEST_F(NumeracaoNota, SemTransacaoAbertaRecusa) {
  EXPECT_THROW(NumerarNota(Sequencia("11222333000181"), 1, conexao), std::exception);
}

TEST_F(NumeracaoNota, DuasConexoesAoMesmoTempoTiramNumerosDiferentes) {
  auto outra = OutraConexao();
  conexao->StartTransaction();
  const int primeiro = NumerarNota(Sequencia("11222333000181"), 1, conexao);
  GravarNumero(*conexao, primeiro, "11222333000181");
  // The second workstation draws while the first has not committed: it
  // waits for the lock and then sees the first number.
  std::atomic<int> segundo{0};
  std::thread estacao([&] {
    outra->StartTransaction();
    const int n = NumerarNota(Sequencia("11222333000181"), 1, outra.get());
    GravarNumero(*outra, n, "11222333000181");
    outra->Commit();
    segundo = n;
  });
  // The first commits only once the second is seen waiting on the lock, so
  // a numbering without the lock gives both the same number.
  auto observador = OutraConexao("OBSERVADOR-usuario3");
  bool esperando = false;
  for (int i = 0; i < 6000 && !esperando; ++i) {
    esperando = observador->ExecSQL("select 1 from pg_locks where locktype = 'advisory' and not granted") > 0;
    if (!esperando) QThread::msleep(10);
  }
  EXPECT_TRUE(esperando);
  conexao->Commit();
  estacao.join();
  EXPECT_EQ(primeiro, 1);
  EXPECT_EQ(segundo.load(), 2);
  EXPECT_EQ(Contar("select count(distinct cod) from notfis"), 2);
}

TEST_F(NumeracaoNota, UltimaNotaDaSequenciaDaEmpresa) {
  conexao->ExecSQL("insert into notfis (cod, proter, mod, ser, cgcemi, imp) values (7, 'P', '55', '001', '11222333000181', 1), "
                   "(8, 'P', '55', '001', '99888777000166', 0), (3, 'P', '65', '001', '11222333000181', 0)");
  const UltimaNota u = LerUltimaNota(Sequencia("11222333000181"), conexao);
  EXPECT_TRUE(u.existe);
  EXPECT_EQ(u.cod, 7);
  EXPECT_EQ(u.imp, 1);
  SequenciaNota semModelo = Sequencia("11222333000181");
  semModelo.modelo.clear();
  EXPECT_EQ(LerUltimaNota(semModelo, conexao).cod, 7);
  semModelo.serie.clear();
  EXPECT_EQ(LerUltimaNota(semModelo, conexao).cod, 7);
  EXPECT_FALSE(LerUltimaNota(Sequencia(""), conexao).existe);
}

}  // namespace
