// The pending-items file of the receivables list against fixed expected
// lines: ten pairs at most, customers without pending rows left out, the
// marked rows only when some are marked, advance-settled rows not pending,
// a customer without record, and the file decoded as Windows-1252.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "finance/receivables/relrec_carta.h"
#include "foundation/sessao/sessao.h"

namespace {

const QString kCabecalhoCartaTeste = QStringLiteral(
    "CodCliente;RazaoSocial;NomeFantasia;Endereco;Bairro;Cidade;UF;CEP;CNPF_CGC;InscEst_RG;Vcto01;VlrOriginal01;"
    "Vcto02;VlrOriginal02;Vcto03;VlrOriginal03;Vcto04;VlrOriginal04;Vcto05;VlrOriginal05;Vcto06;VlrOriginal06;"
    "Vcto07;VlrOriginal07;Vcto08;VlrOriginal08;Vcto09;VlrOriginal09;Vcto10;VlrOriginal10;");

LinhaCartaRelRec LinhaCartaTeste(int cli, int dia, double valor, const char* pag = "não", bool sel = false) {
  LinhaCartaRelRec l;
  l.codCli = cli;
  l.codRec = cli * 10;
  l.cli = QStringLiteral("Lista %1").arg(cli);
  l.rua = QStringLiteral("Rua L");
  l.bai = QStringLiteral("Bairro L");
  l.cid = QStringLiteral("São Paulo");
  l.uf = QStringLiteral("SP");
  l.cep = QStringLiteral("01000-000");
  l.pag = QString::fromUtf8(pag);
  l.sel = sel;
  l.datVen = QDate(2026, 1, dia);
  l.vlrPag = Decimal::DeDouble(valor);
  return l;
}

std::optional<ClienteCartaRelRec> ClienteCartaTeste(int cod) {
  if (cod == 9) return std::nullopt;
  return ClienteCartaRelRec{QStringLiteral("Razão %1").arg(cod), QStringLiteral("Fantasia"), QStringLiteral("Rua C"),
                            QStringLiteral("Centro"), QStringLiteral("11.222.333/0001-81"), QStringLiteral("ISENTO")};
}

QStringList LinhasCartaTeste(const std::vector<LinhaCartaRelRec>& linhas) {
  const QByteArray b = MontarCartaPendenciasRelRec(linhas, ClienteCartaTeste, {});
  EXPECT_TRUE(b.endsWith("\r\n"));
  QStringList l = QString::fromLatin1(b).split(QStringLiteral("\r\n"));
  l.removeLast();
  return l;
}

QString ParesVaziosCartaTeste(int n) { return QStringLiteral(";;").repeated(n); }

TEST(RelRecCarta, DozePendentesDaoDezPares) {
  std::vector<LinhaCartaRelRec> linhas;
  for (int d = 1; d <= 12; ++d) linhas.push_back(LinhaCartaTeste(1, d, 1000 + d));
  const QStringList l = LinhasCartaTeste(linhas);
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[0], kCabecalhoCartaTeste);
  QString esperado = QStringLiteral("1;Raz\u00e3o 1;Fantasia;Rua C;Centro;S\u00e3o Paulo;SP;01000-000;11.222.333/0001-81;ISENTO;");
  for (int d = 1; d <= 10; ++d) esperado += QStringLiteral("%1/01/2026;1.0%2,00;").arg(d, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0'));
  EXPECT_EQ(l[1], esperado);
}

TEST(RelRecCarta, RecebidasEAdiantamentoNaoGeramLinha) {
  const QStringList l = LinhasCartaTeste({LinhaCartaTeste(1, 1, 10, "sim"), LinhaCartaTeste(1, 2, 10, "Adi"),
                                          LinhaCartaTeste(2, 3, 25.5), LinhaCartaTeste(2, 4, 7, "Adi")});
  ASSERT_EQ(l.size(), 2);
  EXPECT_TRUE(l[1].startsWith(QStringLiteral("2;"))) << l[1].toStdString();
  EXPECT_TRUE(l[1].endsWith(QStringLiteral("03/01/2026;25,50;") + ParesVaziosCartaTeste(9)));
}

TEST(RelRecCarta, SoAsMarcadasQuandoHaMarcadas) {
  const QStringList l =
      LinhasCartaTeste({LinhaCartaTeste(1, 1, 10, "não", true), LinhaCartaTeste(2, 2, 10),
                        LinhaCartaTeste(3, 3, 10, "não", true), LinhaCartaTeste(3, 4, 11)});
  ASSERT_EQ(l.size(), 3);
  EXPECT_TRUE(l[1].startsWith(QStringLiteral("1;")));
  EXPECT_TRUE(l[2].startsWith(QStringLiteral("3;")));
  EXPECT_TRUE(l[2].endsWith(QStringLiteral("03/01/2026;10,00;") + ParesVaziosCartaTeste(9)));
}

TEST(RelRecCarta, ClienteSemCadastroUsaALista) {
  const QStringList l = LinhasCartaTeste({LinhaCartaTeste(9, 5, 3)});
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[1], QStringLiteral("9;Lista 9;Lista 9;Rua L;Bairro L;S\u00e3o Paulo;SP;01000-000;NaoEncontrado;NaoEncontrado;"
                                 "05/01/2026;3,00;") +
                      ParesVaziosCartaTeste(9));
}

TEST(RelRecCarta, ColunasDeImovelEArquivoEmWindows1252) {
  QTemporaryDir pasta;
  const QString antes = PastaArquivosTemporarios;
  PastaArquivosTemporarios = pasta.path();
  const QByteArray b = MontarCartaPendenciasRelRec({LinhaCartaTeste(1, 5, 3)}, ClienteCartaTeste, [](long long rec) {
    return ImovelCartaRelRec{QStringLiteral("01/02/2020"), QStringLiteral("Casa %1").arg(rec), QStringLiteral("Q1"),
                             QStringLiteral("Jardim Ipê")};
  });
  const QString caminho = GravarCartaPendenciasRelRec(b);
  PastaArquivosTemporarios = antes;
  EXPECT_TRUE(b.contains(";InscEst_RG;DataContrato;Imovel;Quadra;Loteamento;Vcto01;"));
  EXPECT_TRUE(b.contains("ISENTO;01/02/2020;Casa 10;Q1;Jardim Ip\xea;05/01/2026;"));
  QProcess iconv;
  iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("CP1252"), QStringLiteral("-t"),
                                         QStringLiteral("UTF-8"), caminho});
  ASSERT_TRUE(iconv.waitForFinished(10000));
  EXPECT_EQ(iconv.exitCode(), 0);
  const QString texto = QString::fromUtf8(iconv.readAllStandardOutput());
  EXPECT_TRUE(texto.contains(QStringLiteral("Raz\u00e3o 1;Fantasia")));
  EXPECT_TRUE(texto.contains(QStringLiteral("Jardim Ip\u00ea;")));
  EXPECT_EQ(QFileInfo(caminho).fileName(), QStringLiteral("Negativacao.txt"));
}

}  // namespace
