// test-label: gui
// "Importar" (the factory's transfer file of the export folder) and
// "Importar Txt" (a list of product codes) of the purchase form opened from
// "Comercial > Compras".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "foundation/db/dataset.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "purchasing/entry/importar_requisicao.h"
#include "purchasing/entry/tests/compra_menu_teste.h"

namespace {

class ImportarRequisicao : public CompraMenuTeste {
protected:
  void SetUp() override {
    CompraMenuTeste::SetUp();
    if (HasFatalFailure()) return;
    exportacao = pasta->Arquivo("exporta");
    ASSERT_TRUE(QDir().mkpath(exportacao));
    TIni(QStringLiteral("\\ini\\config.ini")).WriteString(QStringLiteral("geral"), QStringLiteral("LocExp"), exportacao);
    Preparar("insert into mercador (cod, codbar, mer) select g, 'R' || g, 'Produto ' || g from generate_series(1, 4) g;"
             "insert into iteest (codest, codmer, estest, estatu) select 3, g, 100, 100 from generate_series(1, 4) g");
  }
  QString Requisicao() const { return QDir(exportacao).filePath("Requisicao.txt"); }
  void Gravar(const QString& caminho, const QByteArray& conteudo) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
  }
  void CopiarFixtura() {
    QFile::remove(Requisicao());
    ASSERT_TRUE(QFile::copy(PastaTeste::Fontes() + "/purchasing/entry/tests/dados/Requisicao.txt", Requisicao()));
  }
  tcadPedEnt* Importar() {
    tcadPedEnt* f = Abrir();
    if (f) Comando(*f, "Importar1");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    return f;
  }
  QString Itens(int codPed) {
    return Texto(QStringLiteral("select coalesce(string_agg(codmer || ' ' || qua::float8 || ' ' || coalesce(val::float8::text, "
                                "'-'), ', ' order by cod), '') from itepeden where codped = %1")
                     .arg(codPed));
  }
  QString EstoquesMovidos() {
    return Texto("select coalesce(string_agg(codmer || ':' || estest::float8, ' ' order by codmer), '') from iteest "
                 "where estest <> 100");
  }

  QString exportacao;
};

TEST_F(ImportarRequisicao, ArquivoDaFabricaViraUmaCompraEGanhaGeracao) {
  CopiarFixtura();
  tcadPedEnt* f = Importar();
  ASSERT_NE(f, nullptr);
  const int cod = Texto("select max(cod) from pedent").toInt();
  // Other keys and empty fields left out; "1.000" is a thousand; the
  // character of code 1 of the last line's requisition became a line break.
  EXPECT_EQ(Itens(cod), "1 2 10.5, 2 1000 3.25, 3 0.5 8");
  EXPECT_EQ(Texto(QStringLiteral("select numped || '|' || dat || '|' || (codfor is null) from pedent where cod = %1").arg(cod)),
            "45\r\nB|" + Relogio::Agora().date().toString(Qt::ISODate) + "|true");
  EXPECT_EQ(EstoquesMovidos(), "1:102 2:1100 3:100.5");
  EXPECT_FALSE(QFile::exists(Requisicao()));
  EXPECT_TRUE(QFile::exists(Requisicao() + "_Importado0"));
  EXPECT_EQ(f->p->FieldByName(QStringLiteral("cod"))->AsInteger(), cod);
}

// Line 150's stock refuses: no purchase, no stock, the file keeps its name.
TEST_F(ImportarRequisicao, FalhaNaLinha150NaoDeixaNada) {
  QByteArray texto;
  for (int i = 1; i <= 200; ++i)
    texto += "transferenciafabricaloja=Codmer=" + QByteArray::number(i == 150 ? 4 : 1 + i % 3) +
             "\tqua=1\tval=2\tCodReqMat=9\r\n";
  Gravar(Requisicao(), texto);
  conexao->ExecSQL("create function recusa_estoque_req() returns trigger language plpgsql as $$ begin "
                   "if new.codmer = 4 then raise exception 'estoque bloqueado'; end if; return new; end $$");
  conexao->ExecSQL("create trigger recusa before update on iteest for each row execute function recusa_estoque_req()");
  dialogos.EsperarMensagem(QStringLiteral("estoque bloqueado"), 1);
  Importar();
  EXPECT_EQ(Texto("select count(*) || ' ' || (select count(*) from itepeden) from pedent"), "0 0");
  EXPECT_EQ(EstoquesMovidos(), "");
  EXPECT_TRUE(QFile::exists(Requisicao()));
}

// Three imports of the same name keep generations 0 (the newest), 1 and 2;
// a file of other keys only makes an empty purchase with no NumPed.
TEST_F(ImportarRequisicao, TresImportacoesGuardamTresGeracoes) {
  for (const char* conteudo : {"outra=a\r\n", "outra=b\r\n", "outra=c\r\n"}) {
    Gravar(Requisicao(), conteudo);
    Importar();
  }
  EXPECT_EQ(Texto("select count(*) || ' ' || count(numped) || ' ' || (select count(*) from itepeden) from pedent"),
            "3 0 0");
  const auto lido = [this](int g) {
    QFile f(Requisicao() + "_Importado" + QString::number(g));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nenhum)");
  };
  EXPECT_EQ(lido(0), "outra=c\r\n");
  EXPECT_EQ(lido(1), "outra=b\r\n");
  EXPECT_EQ(lido(2), "outra=a\r\n");
  EXPECT_FALSE(QFile::exists(Requisicao()));
}

// One unit per occurrence, added to an item already there; each unit
// raises the estimated stock; an unknown code is told and skipped.
TEST_F(ImportarRequisicao, ListaDeCodigosSomaUmaUnidadePorOcorrencia) {
  Preparar("insert into pedent (cod, dat, bai, valbru, valimp) values (20, current_date, 0, 0, 0);"
           "insert into itepeden (codped, codmer, qua, val) values (20, 2, 2, 5)");
  const QString lista = pasta->Arquivo("coletor.txt");
  Gravar(lista, "1\r\n 1 \r\n\r\n2\r\n1\r\n999\r\n");
  tcadPedEnt* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate(QStringLiteral("cod"), 20));
  dialogos.EsperarArquivo(QString(), {lista});
  dialogos.EsperarMensagem(QStringLiteral("O código 999 não foi encontrado"), 1);
  Comando(*f, "ImportarTxt1");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Itens(20), "2 3 5, 1 3 -");
  EXPECT_EQ(EstoquesMovidos(), "1:103 2:101");
  EXPECT_EQ(Texto("select valbru::numeric(12,2)::text from pedent where cod = 20"), "15.00");
}

}  // namespace
