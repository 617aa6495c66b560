// test-label: db
// The consignment movement printed from "Imprimir > Venda em Consignação"
// of the register on a fixture \ini\ImpVenCon.ini in text mode whose labels
// print every named value: the sizes and brand of each reference, the
// observation lines, and with ImprimirTotaisPorUnidade the quantities per
// unit (Uni001, Uni003, Uni005); a party that is missing or a companion
// program that refuses stops before the report.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/ini/ini.h"
#include "sales/documents/tests/layout_documento_teste.h"
#include "sales/documents/tests/registro_consignado_form_teste.h"
#include "testsupport/saida_gravada.h"
#include "testsupport/programa_falso.h"

namespace {

// The printed line that starts with inicio, without its blanks at the ends.
QByteArray LinhaImpressa(const QByteArray& texto, const char* inicio) {
  const qsizetype i = texto.indexOf(inicio);
  if (i < 0) return {};
  const qsizetype fim = texto.indexOf('\r', i);
  return texto.mid(i, fim < 0 ? -1 : fim - i).trimmed();
}

class ImpressaoMovimentoConsignado : public RegistroConsignadoForm {
protected:
  void SetUp() override {
    RegistroConsignadoForm::SetUp();
    if (HasFatalFailure()) return;
    ExecutarVariosPedido(*conexao,
        "insert into marca (cod, mar) values (1, 'Marca Boa');"
        "insert into padmer (cod, padmer) values ('01', 'Azul');"
        "insert into tamanho (tam, ord) values ('P', 1), ('M', 2);"
        "update mercador set codbar = 'CAM', mer = 'Camisa', codtam = 'P', codpad = '01', codmar = 1, uni = 'UN' "
        "where cod = 1;"
        "update mercador set codbar = 'CAM', mer = 'Camisa', codtam = 'M', codpad = '01', codmar = 1, uni = 'PC' "
        "where cod = 2;"
        "update mercador set codbar = 'LIN', mer = 'Linha', uni = 'MT' where cod = 3;"
        "insert into itevenco (codvencon, codmer, qua, val) values (21, 2, 3, 10), (21, 3, 12.5, 0.3975)");
    QFile f(pasta.Arquivo("ini/ImpVenCon.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(LayoutPedidoTeste({{"pCabPag", {"Tamanhos", "ValLiq"}},
                               {"pNiv1", {"codBar", "Mer", "Uni", "QuaVen", "ValVen", "ValTot", "Pad", "tamanhos", "mar"}},
                               {"pNiv2", {"Des"}},
                               {"pFinRel", {"Uni001", "TotUni001", "Uni003", "TotUni003", "Uni005", "TotUni005",
                                            "TOTQUA", "VALLIQ"}}}));
  }
  // "Imprimir > Venda em Consignação" on movement 21, answering the message
  // expected; the text written.
  QByteArray Imprimir(const QString& mensagem) {
    QByteArray texto;
    AbrirCliente([&](tcadVenCon& f) {
      Ir(f, 21);
      dialogos.EsperarMensagem(mensagem, 1);
      f.Pedido1->trigger();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      EXPECT_TRUE(f.Timer1->isActive());
    });
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
    return texto;
  }
  SaidasGravadas gravadas;
};

// The thread's unit value 0,3975 prints 0,40; its line total is
// 12,5 x 0,3975 = 4,97, what the movement charges, not 12,5 x 0,40.
TEST_F(ImpressaoMovimentoConsignado, TresUnidadesNoRodapeDoMovimento) {
  GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Instalacao.") + QString::number(EmpresaAtual),
                 QStringLiteral("ImprimirTotaisPorUnidade"), QStringLiteral("1"));
  const QByteArray texto = Imprimir(QStringLiteral("O relatório gerou o arquivo"));
  EXPECT_EQ(LinhaImpressa(texto, "pFinRel.Uni005:"), "pFinRel.Uni005:UN") << texto.toStdString();
  CompararComDourado(texto, "sales/documents/tests/dados/movimento_consignado.txt");
}

// Without the option the final band has the totals only.
TEST_F(ImpressaoMovimentoConsignado, SemTotaisPorUnidade) {
  GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Instalacao.") + QString::number(EmpresaAtual),
                 QStringLiteral("ImprimirTotaisPorUnidade"), QStringLiteral("0"));
  const QByteArray texto = Imprimir(QStringLiteral("O relatório gerou o arquivo"));
  EXPECT_EQ(LinhaImpressa(texto, "pFinRel.Uni001:"), "pFinRel.Uni001:");
  EXPECT_TRUE(LinhaImpressa(texto, "pFinRel.TOTQUA:").endsWith("20,50")) << texto.toStdString();
}

TEST_F(ImpressaoMovimentoConsignado, ParteInexistenteNaoImprime) {
  conexao->ExecSQL(QStringLiteral("update vencon set codcli = 99 where cod = 21"));
  EXPECT_TRUE(Imprimir(QStringLiteral("Cliente não encontrado")).isEmpty());
  EXPECT_TRUE(gravadas.Trabalhos().empty());
}

// With the companion program installed and no authorisation yet, the
// movement goes to it first; its refusal stops before the report.
TEST_F(ImpressaoMovimentoConsignado, RecusaDoCompanheiroParaAntesDoRelatorio) {
  QTemporaryDir trabalho;
  const QString antes = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(trabalho.path()));
  ASSERT_TRUE(EscreverProgramaFalso(trabalho.filePath("tec"), "#!/bin/sh\nexit 0\n"));
  QByteArray pedido;
  Relogio::DefinirDormir([&](int) {
    QFile env(trabalho.filePath("TEC.ENV"));
    if (!env.open(QIODevice::ReadOnly)) return;
    pedido = env.readAll();
    env.remove();
    QFile ret(trabalho.filePath("TEC.RET"));
    if (ret.open(QIODevice::WriteOnly)) ret.write("00-00 = ERRO\r\n00-01 = 7\r\n00-02 = recusado\r\n");
  });
  EXPECT_TRUE(Imprimir(QStringLiteral("NUM.ERRO=7  ERRO=recusado")).isEmpty());
  EXPECT_TRUE(gravadas.Trabalhos().empty());
  // The emission of a consignment with the movement's total.
  EXPECT_TRUE(pedido.startsWith("00-00 = CSG")) << pedido.toStdString();
  EXPECT_TRUE(pedido.contains("07-01 = 00000008497")) << pedido.toStdString();
  Relogio::DefinirDormir({});
  QDir::setCurrent(antes);
}

}  // namespace
