// test-label: db
// The requisition's exchange files from the form's menu: "Exportar" writes
// the fixed line format into the export folder (appending, or started anew
// when the user lets it), "Importar TXT" reads it back as one input
// requisition, keeps the file's generations and keeps nothing when a line
// fails.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTableWidget>
#include <QMdiSubWindow>
#include <functional>

#include "business/transferencia_requisicao.h"
#include "foundation/db/dataset.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "production/orders/registro.h"
#include "production/orders/requisitions/cadreqmat.h"
#include "production/orders/requisitions/tests/banco_requisicao.h"

namespace {

QByteArray LerArquivoReq(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void GravarArquivoReq(const QString& caminho, const QByteArray& bytes) {
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

class IntercambioReq : public RequisicaoBanco {
protected:
  void SetUp() override {
    RequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tcadReqMat"))) RegistrarFormulariosProducao();
    exportacao = pasta->Arquivo(QStringLiteral("exporta"));
    QDir().mkpath(exportacao);
    GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("geral"), QStringLiteral("LocExp"), exportacao);
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RequisicaoBanco::TearDown();
  }
  void Abrir(const std::function<void(tcadReqMat&)>& acao) {
    AbrirPeloMenuPrincipal({"Comercial", "Requisição de Materiais"}, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<tcadReqMat*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
  }
  QString Arquivo(const char* nome) const { return QDir(exportacao).filePath(QString::fromLatin1(nome)); }
  QString exportacao;
};

TEST_F(IntercambioReq, ExportarPedeODireitoEAPastaExistente) {
  const int cod = Requisicao("S", "1:2");
  Abrir([&](tcadReqMat& f) {
    ASSERT_TRUE(f.p->Locate(QStringLiteral("cod"), cod));
    // A fresh installation does not let users export.
    dialogos.EsperarMensagem("Não pode Exportar", 1);
    f.Exportar1->trigger();
    Direito("CadReqMat.Exp", true);
    GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("geral"), QStringLiteral("LocExp"),
                   exportacao + QStringLiteral("/falta"));
    dialogos.EsperarMensagem("Local informado: " + exportacao + "/falta", 1);
    f.Exportar1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_FALSE(QFile::exists(Arquivo("Requisicao.txt")));
}

TEST_F(IntercambioReq, ExportadaDuasVezesViraUmaEntradaComTodasAsLinhas) {
  Direito("CadReqMat.Exp", true);
  const int cod = Requisicao("S", "1:2 3:1.5");
  conexao->ExecSQL(QStringLiteral("update itereqma set val = 12.5, codplacon = 7 where codreqmat = %1 and codmer = 1").arg(cod));
  const int item1 = Contar(QStringLiteral("select min(cod) from itereqma where codreqmat = %1").arg(cod));
  Abrir([&](tcadReqMat& f) {
    ASSERT_TRUE(f.p->Locate(QStringLiteral("cod"), cod));
    dialogos.EsperarMensagem("A exportação da requisição foi efetuada com sucesso", 1);
    f.Exportar1->trigger();
    const QByteArray esperado = QStringLiteral(
        "transferenciafabricaloja=cod=%1\tcodreqmat=%2\tcodmer=1\tqua=2\tval=12,5\tcodplacon=7\tcoditeresmer=\t\r\n"
        "transferenciafabricaloja=cod=%3\tcodreqmat=%2\tcodmer=3\tqua=1,5\tval=1\tcodplacon=\tcoditeresmer=\t\r\n")
                                    .arg(item1).arg(cod).arg(item1 + 1).toLatin1();
    EXPECT_EQ(LerArquivoReq(Arquivo("Requisicao.txt")), esperado);
    EXPECT_EQ(LerArquivoReq(Arquivo("tabela.txt")),
              QByteArray("mercador=cod=1\tcodbar=AAA\tmer=Produto A\tuni=UN\tcodpad=\tcodtam=\tgra=\tcodsecmer=1\t"
                         "ativo=1\tvalven=10\tporcom=\tcodorimer=\tcodtriicm=\tncm=\t\r\n"
                         "mercador=cod=2\tcodbar=BBB\tmer=Produto B\tuni=KG\tcodpad=\tcodtam=\tgra=\tcodsecmer=2\t"
                         "ativo=1\tvalven=4,5\tporcom=\tcodorimer=\tcodtriicm=\tncm=\t\r\n"
                         "mercador=cod=3\tcodbar=CCC\tmer=Produto C\tuni=UN\tcodpad=\tcodtam=\tgra=\tcodsecmer=3\t"
                         "ativo=1\tvalven=7\tporcom=\tcodorimer=\tcodtriicm=\tncm=\t\r\n"
                         "secmer=cod=1\tsecmer=Acabados\ttip=0\tativo=\t\r\n"
                         "secmer=cod=2\tsecmer=Insumos\ttip=1\tativo=\t\r\n"
                         "secmer=cod=3\tsecmer=Revenda\ttip=8\tativo=\t\r\n"));
    // Again, keeping both files: the lines are there twice.
    dialogos.EsperarMensagem("Deseja limpar o disquete?", 2)
        .EsperarMensagem("Deseja limpar o disquete?", 2)
        .EsperarMensagem("efetuada com sucesso", 1);
    f.Exportar1->trigger();
    EXPECT_EQ(LerArquivoReq(Arquivo("Requisicao.txt")), esperado + esperado);

    dialogos.EsperarMensagem("O arquivo foi importado com sucesso", 1);
    f.ImportarTxt1->trigger();
    EXPECT_EQ(f.eEntSai->text(), "ENTRADA");
    EXPECT_EQ(Itens(f.CodigoAtual()), "1:2 3:1.5 1:2 3:1.5");
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(coalesce(val::float8::text, '-'), ' ' order by cod) from itereqma "
                                   "where codreqmat = %1")
                        .arg(f.CodigoAtual())),
              "12.5 1 12.5 1");
  });
  EXPECT_EQ(Contar("select count(*) from reqmat where entsai = 'E'"), 1);
  EXPECT_EQ(Estoques(), "1:12/12 2:3/0 3:21.5/21.5");
  EXPECT_FALSE(QFile::exists(Arquivo("Requisicao.txt")));
  EXPECT_TRUE(QFile::exists(Arquivo("Requisicao.txt_Importado0")));
}

TEST_F(IntercambioReq, NomesEmMaiusculasChr1ELinhasDeProdutoIgnoradas) {
  GravarArquivoReq(Arquivo("Requisicao.txt"),
                   "mercador=cod=1\tmer=Produto A\t\r\n"
                   "TRANSFERENCIAFABRICALOJA=COD=9\tCODMER=2\tQUA=3\tVAL=4,5\tOBS=a\x01" "b\t\r\n");
  const QList<LinhaTransferenciaCompra> lidas = LerTransferenciaCompra(QString::fromLatin1(LerArquivoReq(Arquivo("Requisicao.txt"))));
  ASSERT_EQ(lidas.size(), 1);
  EXPECT_EQ(lidas[0].codMer, "2");
  EXPECT_EQ(lidas[0].valTexto, "4,5");
  EXPECT_EQ(EscreverLinhaTransferencia("x", {{"obs", "a\r\nb"}}), QStringLiteral("x=obs=a\x01" "b\t"));
  Abrir([&](tcadReqMat& f) {
    dialogos.EsperarMensagem("O arquivo foi importado com sucesso", 1);
    f.ImportarTxt1->trigger();
    EXPECT_EQ(Itens(f.CodigoAtual()), "2:3");
  });
  EXPECT_EQ(Estoques(), "1:10/10 2:6/3 3:20/20");
}

TEST_F(IntercambioReq, FalhaNaSegundaDeTresLinhasNaoDeixaNada) {
  GravarArquivoReq(Arquivo("Requisicao.txt"),
                   "transferenciafabricaloja=codmer=1\tqua=1\tval=1\t\r\n"
                   "transferenciafabricaloja=codmer=3\tqua=1\tval=1\t\r\n"
                   "transferenciafabricaloja=codmer=2\tqua=1\tval=1\t\r\n");
  conexao->ExecSQL("create function recusa_estoque_req() returns trigger language plpgsql as $$ begin "
                   "if new.codmer = 3 then raise exception 'estoque travado'; end if; return new; end $$");
  conexao->ExecSQL("create trigger recusa_estoque_req before update on iteest for each row execute function recusa_estoque_req()");
  Abrir([&](tcadReqMat& f) {
    dialogos.EsperarMensagem("estoque travado", 1);
    f.ImportarTxt1->trigger();
  });
  EXPECT_EQ(Contar("select count(*) from reqmat"), 0);
  EXPECT_EQ(Estoques(), "1:10/10 2:3/0 3:20/20");
  EXPECT_TRUE(QFile::exists(Arquivo("Requisicao.txt")));
  EXPECT_FALSE(QFile::exists(Arquivo("Requisicao.txt_Importado0")));
}

TEST_F(IntercambioReq, CincoImportacoesGuardamCincoGeracoes) {
  Abrir([&](tcadReqMat& f) {
    for (int i = 1; i <= 5; ++i) {
      GravarArquivoReq(Arquivo("Requisicao.txt"),
                       QStringLiteral("transferenciafabricaloja=codmer=1\tqua=%1\tval=1\t\r\n").arg(i).toLatin1());
      dialogos.EsperarMensagem("O arquivo foi importado com sucesso", 1);
      f.ImportarTxt1->trigger();
    }
  });
  EXPECT_FALSE(QFile::exists(Arquivo("Requisicao.txt")));
  for (int g = 0; g < 5; ++g)
    EXPECT_EQ(LerArquivoReq(Arquivo(qPrintable(QStringLiteral("Requisicao.txt_Importado%1").arg(g)))),
              QStringLiteral("transferenciafabricaloja=codmer=1\tqua=%1\tval=1\t\r\n").arg(5 - g).toLatin1());
  EXPECT_FALSE(QFile::exists(Arquivo("Requisicao.txt_Importado5")));
  EXPECT_EQ(Estoques(), "1:25/25 2:3/0 3:20/20");
}

}  // namespace

namespace {

TEST_F(IntercambioReq, ConferenciaDaEntradaComASaidaPeloMenu) {
  const int entrada = Requisicao("E", "1:10 2:5");
  const int saida = Requisicao("S", "1:8 3:2");
  Abrir([&](tcadReqMat& f) {
    ASSERT_TRUE(f.p->Locate(QStringLiteral("cod"), saida));
    dialogos.EsperarMensagem("O romaneio que você acessou não é de entrada.", 1);
    f.ConferirRomaneio1->trigger();
    ASSERT_TRUE(f.p->Locate(QStringLiteral("cod"), entrada));
    dialogos.EsperarModal("fConComRomSai", [&](QWidget& w) {
      auto* ent = w.findChild<QLineEdit*>("eRomEnt");
      EXPECT_EQ(ent->text(), QString::number(entrada));
      EXPECT_FALSE(ent->isEnabled());
      auto* sai = w.findChild<QLineEdit*>("eRomSai");
      auto* conferir = w.findChild<QPushButton*>("bConferir");
      auto* g = w.findChild<QTableWidget*>("gCon");
      sai->setText("999");
      dialogos.EsperarMensagem("Romaneio de saída não encontrado.", 1);
      conferir->click();
      sai->setText(QString::number(entrada));
      dialogos.EsperarMensagem(QStringLiteral("Romaneio %1 não é uma saída.").arg(entrada), 1);
      conferir->click();
      sai->setText(QString::number(saida));
      dialogos.EsperarMensagem("Há diferenças entre o romaneio de saída e o de entrada. Favor verificar.", 1);
      conferir->click();
      QStringList linhas;
      for (int l = 0; l < g->rowCount(); ++l)
        linhas << g->item(l, 1)->text() + " " + g->item(l, 5)->text() + " " + g->item(l, 6)->text() + " " +
                      g->item(l, 7)->text();
      EXPECT_EQ(linhas.join(" | "), "AAA 10,00 8,00 2,00 | BBB 5,00 0,00 5,00 | CCC 0,00 2,00 -2,00");
      EXPECT_EQ(g->horizontalHeaderItem(7)->text(), "Diferença");
      return int(mrCancel);
    });
    f.ConferirRomaneio1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  CategoriaAtual = 0;
  Abrir([&](tcadReqMat& f) {
    ASSERT_TRUE(f.p->Locate(QStringLiteral("cod"), entrada));
    dialogos.EsperarMensagem("mais de uma categoria/empresa", 1);
    f.ConferirRomaneio1->trigger();
  });
  EXPECT_EQ(Estoques(), "1:12/12 2:8/5 3:18/18");
}

}  // namespace
