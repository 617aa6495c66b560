// test-label: db
// What the database tells of each title of a bank return: the instalment by
// slip number or code, the slip number recovered from the slip change log,
// the paid instalments, the CPF/CNPJ as compared, the installation's three
// matching settings; and the archiving of old return files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "business/tests/banco_financeiro.h"
#include "finance/collection/arquivamento_retorno.h"
#include "finance/collection/casamento_retorno.h"
#include "foundation/relogio.h"

namespace {

class CasamentoRetornoTeste : public BancoFinanceiro {
protected:
  void SetUp() override {
    BancoFinanceiro::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into cliente (cod, raz, fan, cgc) values (5, 'Padaria', 'PADARIA', '12.345.678/0001-99');"
             "insert into receber (cod, codcli, codcat) values (3, 5, 1), (4, 5, 2);"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag, datpag, numblo) values "
             "  (31, 3, '1', '2026-06-01', 100, 0, null, '0000000101'),"
             "  (32, 3, '2', '2026-07-01', 100, 1, '2026-06-05', '0000000102'),"
             "  (33, 3, '3', '2026-08-01', 120, 0, null, null),"
             "  (41, 4, '1', '2026-06-01', 80, 0, null, '9000000201')");
  }
  static RegistroRetorno Registro(const char* ocorrencia, const char* nosNum, const char* codigo = "") {
    RegistroRetorno r;
    r.SerCodMov = QString::fromLatin1(ocorrencia);
    r.NosNum = QString::fromLatin1(nosNum);
    r.CodParRec = QString::fromLatin1(codigo);
    r.DatRec = QDate(2026, 6, 8);
    r.DatLanCc = QDate(2026, 6, 9);
    return r;
  }
  static LinhaRetorno Casar(const RegistroRetorno& r, const OpcoesCasamentoRetorno& o = {}) {
    bool reler = false;
    return CasarRegistrosRetorno({r}, o, reler).front();
  }
};

TEST_F(CasamentoRetornoTeste, EncontradaPagaOuNao) {
  const LinhaRetorno aberta = Casar(Registro("06", "0000000101"));
  EXPECT_EQ(aberta.CodParRec, 31);
  EXPECT_EQ(aberta.Cli, "PADARIA");
  EXPECT_EQ(aberta.Cgc, "012345678000199");
  EXPECT_EQ(aberta.DesSit, "");
  const LinhaRetorno outroDia = Casar(Registro("06", "0000000102"));
  EXPECT_EQ(outroDia.DesSit, "Quitada com Data Diferente");
  EXPECT_TRUE(outroDia.Obs.contains("05/06/2026"));
  RegistroRetorno creditoNoDia = Registro("06", "0000000102");
  creditoNoDia.DatLanCc = QDate(2026, 6, 5);
  EXPECT_EQ(Casar(creditoNoDia).DesSit, "Recebida");
  // By code while that instalment has no slip number.
  EXPECT_EQ(Casar(Registro("02", "0000009999", "33")).CodParRec, 33);
  EXPECT_EQ(Casar(Registro("02", "0000009999", "33")).DesSit, "Banco aceitou a remessa");
  const LinhaRetorno nada = Casar(Registro("02", "0000009999"));
  EXPECT_EQ(nada.Sit, "E");
  EXPECT_EQ(nada.DesSit, "Não Encontrada");
}

TEST_F(CasamentoRetornoTeste, NumeroRecuperadoDoHistoricoDeAlteracaoDeBoleto) {
  Preparar("insert into bloalt (numblo, datalt, obs) values ('0000000555', '2026-06-02', "
           "E'Cliente.....: 5-Padaria\\r\\nCód Receber.: 3\\r\\nVlr Parcela.: 120,00\\r\\nVcto Parcela: 01/08/2026\\r\\n')");
  bool reler = false;
  const std::vector<LinhaRetorno> l = CasarRegistrosRetorno({Registro("06", "0000000555")}, {}, reler);
  EXPECT_TRUE(reler);
  EXPECT_EQ(l[0].DesSit, "Não Encontrada");
  EXPECT_TRUE(l[0].Obs.startsWith("Dt Alteração: 02/06/2026\n"));
  EXPECT_EQ(Texto("select trim(numblo) from parrec where cod = 33"), "0000000555");
  // The second reading finds it.
  EXPECT_EQ(CasarRegistrosRetorno({Registro("06", "0000000555")}, {}, reler)[0].CodParRec, 33);
  EXPECT_FALSE(reler);
}

TEST_F(CasamentoRetornoTeste, AjustesDaInstalacao) {
  OpcoesCasamentoRetorno codigo;
  codigo.codigoPrimeiro = true;
  EXPECT_EQ(Casar(Registro("06", "0000000101", "32"), codigo).CodParRec, 32);
  EXPECT_EQ(Casar(Registro("06", "0000000101", "32")).CodParRec, 31);
  OpcoesCasamentoRetorno alternativo;
  alternativo.numeroAlternativo = true;
  EXPECT_EQ(Casar(Registro("06", "0000000201"), alternativo).CodParRec, 41);
  EXPECT_EQ(Casar(Registro("06", "0000000201")).DesSit, "Não Encontrada");
  OpcoesCasamentoRetorno empresa;
  empresa.soEmpresa = true;
  empresa.codCatConta = 2;
  EXPECT_EQ(Casar(Registro("06", "0000000101"), empresa).DesSit, "Não Encontrada");
  empresa.codCatConta = 1;
  EXPECT_EQ(Casar(Registro("06", "0000000101"), empresa).CodParRec, 31);
}

TEST_F(CasamentoRetornoTeste, ArquivaOsRetornosDeMaisDe35Dias) {
  const QString p = pasta->Arquivo("ret");
  QDir().mkpath(p + "/042026");
  auto criar = [](const QString& arquivo, const QDateTime& quando) {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(quando, QFileDevice::FileModificationTime));
  };
  // Today is 10/06/2026: the limit is 06/05/2026 00:00.
  criar(p + "/velho.RET", QDateTime(QDate(2026, 4, 20), QTime(10, 0)));
  criar(p + "/limite.ret", QDateTime(QDate(2026, 5, 6), QTime(0, 0)));
  criar(p + "/novo.Ret", QDateTime(QDate(2026, 5, 6), QTime(0, 1)));
  criar(p + "/outro.txt", QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
  criar(p + "/repetido.ret", QDateTime(QDate(2026, 4, 2), QTime(0, 0)));
  criar(p + "/042026/repetido.ret", QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
  EXPECT_TRUE(ArquivarRetornos(p));
  EXPECT_TRUE(QFileInfo::exists(p + "/042026/velho.RET"));
  EXPECT_TRUE(QFileInfo::exists(p + "/052026/limite.ret"));
  EXPECT_TRUE(QFileInfo::exists(p + "/novo.Ret"));
  EXPECT_TRUE(QFileInfo::exists(p + "/outro.txt"));
  EXPECT_TRUE(QFileInfo::exists(p + "/repetido.ret"));
  EXPECT_EQ(QFileInfo(p + "/042026/repetido.ret").lastModified().date(), QDate(2026, 4, 1));
}

}  // namespace
