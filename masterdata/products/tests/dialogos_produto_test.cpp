// test-label: db
// The product dialogs driven by their inputs: the tick list, the barcode
// grid (extra barcodes, or the variants' own EAN) and the automatic returns
// with the return they make when the product is sold.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "business/estoque.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/ui/registro.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/products/movdevaut.h"
#include "masterdata/products/movinscodbar.h"
#include "masterdata/products/movinspadmer.h"
#include "masterdata/products/registro.h"
#include "masterdata/products/tests/banco_produtos.h"

namespace {

// ---- tick list

class ListaMarcar : public BancoProdutos {};

QStringList ItensPadMer(const TmovInsPadMer& f) {
  QStringList r;
  for (int i = 0; i < f.clPadMer->count(); ++i)
    r << f.clPadMer->item(i)->text().replace('\t', '|') + (f.clPadMer->item(i)->checkState() == Qt::Checked ? "*" : "");
  return r;
}

TEST_F(ListaMarcar, InverterComOPrimeiroMarcado) {
  Exec("insert into padmer (cod, padmer) values ('02', 'Preto'), ('01', 'Branco'), ('07', 'Azul')");
  RegistrarFormulariosProdutos();
  std::unique_ptr<TForm> f(CriarPorClasse("TmovInsPadMer"));
  auto& lista = static_cast<TmovInsPadMer&>(*f);
  QStringList vistos;
  dialogos.EsperarModal("TmovInsPadMer", [&](QWidget&) {
    lista.clPadMer->item(0)->setCheckState(Qt::Checked);
    lista.bInv->click();
    vistos = ItensPadMer(lista);
    lista.bOk->click();
    return int(mrNone);
  });
  EXPECT_EQ(lista.ShowModal(), mrOk);
  // Ordered by the name column.
  EXPECT_EQ(vistos, QStringList({"07|Azul", "01|Branco*", "02|Preto*"}));
  EXPECT_EQ(lista.CodigosMarcados(), QStringList({"01", "02"}));
}

TEST_F(ListaMarcar, TodosNenhumEOutraTabela) {
  Exec("insert into padmer (cod, padmer) values ('01', 'Branco'), ('02', 'Preto')");
  TmovInsPadMer lista;
  lista.Listar();
  lista.bTod->click();
  EXPECT_EQ(lista.CodigosMarcados(), QStringList({"01", "02"}));
  lista.bNen->click();
  EXPECT_TRUE(lista.CodigosMarcados().isEmpty());
  // Names the dictionary does not declare never reach the server.
  lista.tabela = "padmer; drop table mercador";
  EXPECT_THROW(lista.Listar(), tMeuErro);
  lista.tabela = "padmer";
  lista.campo = "nome_inventado";
  EXPECT_THROW(lista.Listar(), tMeuErro);
  EXPECT_EQ(Contar("select count(*) from pg_tables where tablename = 'mercador'"), 1);
}

// ---- barcode grid

class GradeCodigos : public BancoProdutos {
protected:
  void SetUp() override {
    BancoProdutos::SetUp();
    if (HasFatalFailure()) return;
    // Reference 100 in colours 01, 02 and sizes P, M; another product 200.
    Exec("insert into mercador (cod, codbar, mer, codpad, codtam, codean) values "
         "(1, '100', 'Camisa', '01', 'P', '7890000000011'), (2, '100', 'Camisa', '01', 'M', null), "
         "(3, '100', 'Camisa', '02', 'P', null), (4, '100', 'Camisa', '02', 'M', null), "
         "(9, '200', 'Calça', '', '', null)");
    Exec("insert into mercodbar (codbar, codmer) values ('111', 1), ('112', 1), ('900', 9)");
  }
  void TearDown() override {
    GravarValorIni("\\ini\\config.ini", "Instalacao." + QString::number(EmpresaAtual), "CodEanProprio", "0");
    BancoProdutos::TearDown();
  }
  // Opens the grid, runs the typing, closes it (every close writes).
  QStringList Abrir(const std::function<void(QTableWidget&)>& digitar = {}) {
    TmovInsCodBar f;
    f.vCodBar = "100";
    f.vCores = {{"01", "Branco"}, {"02", "Preto"}};
    f.vTamanhos = {"P", "M"};
    QStringList celulas;
    dialogos.EsperarModal("TmovInsCodBar", [&](QWidget&) {
      for (int l = 0; l < f.sg->rowCount(); ++l) {
        QStringList linha;
        for (int c = 0; c < f.sg->columnCount(); ++c) linha << (f.sg->item(l, c) ? f.sg->item(l, c)->text() : "?");
        celulas << linha.join('|');
      }
      if (digitar) digitar(*f.sg);
      return int(mrOk);
    });
    f.ShowModal();
    return celulas;
  }
  QString CodigosDe(int codMer) {
    return Texto(QString("select coalesce(string_agg(trim(codbar), ',' order by cod), '') from mercodbar "
                         "where codmer = %1").arg(codMer));
  }
};

TEST_F(GradeCodigos, TresPorQuatroEUmCodigoNovoCriaUmaLinha) {
  const QStringList vistas = Abrir([](QTableWidget& sg) { sg.item(2, 3)->setText(" 555 "); });
  EXPECT_EQ(vistas, QStringList({"||P|M", "01|Branco|111|", "02|Preto||"}));
  EXPECT_EQ(CodigosDe(4), "555");
  EXPECT_EQ(Contar("select count(*) from mercodbar"), 4);

  // Emptied: the row goes; the first variant shows its next code.
  Abrir([](QTableWidget& sg) {
    sg.item(2, 3)->setText("");
    sg.item(1, 2)->setText("");
  });
  EXPECT_EQ(CodigosDe(4), "");
  EXPECT_EQ(CodigosDe(1), "112");
  EXPECT_EQ(Abrir()[1], "01|Branco|112|");
}

TEST_F(GradeCodigos, CodigoDeOutraVarianteMudaEDuplicadoEAvisado) {
  Abrir([this](QTableWidget& sg) {
    dialogos.EsperarMensagem("Código já existe|900", 1);   // told once the grid is written
    sg.item(1, 2)->setText("900");   // showed 111: another row already has 900
    sg.item(1, 3)->setText("112");   // the second code of the first variant moves here
    sg.item(2, 2)->setText("300");
  });
  EXPECT_EQ(CodigosDe(1), "111");
  EXPECT_EQ(CodigosDe(2), "112");
  EXPECT_EQ(CodigosDe(3), "300");
  EXPECT_EQ(CodigosDe(9), "900");
}

TEST_F(GradeCodigos, EanProprioNaoTocaNosCodigosExtras) {
  GravarValorIni("\\ini\\config.ini", "Instalacao." + QString::number(EmpresaAtual), "CodEanProprio", "1");
  const QStringList vistas = Abrir([](QTableWidget& sg) {
    sg.item(1, 2)->setText("");
    sg.item(2, 3)->setText("7890000000028");
  });
  EXPECT_EQ(vistas[1], "01|Branco|7890000000011|");
  EXPECT_EQ(Texto("select coalesce(string_agg(cod || '=' || coalesce(trim(codean), '-'), ',' order by cod), '') "
                  "from mercador where codbar = '100'"),
            "1=,2=-,3=-,4=7890000000028");
  EXPECT_EQ(Contar("select count(*) from mercodbar"), 3);
}

// ---- automatic returns

class DevolucoesAutomaticas : public BancoProdutos {
protected:
  void SetUp() override {
    BancoProdutos::SetUp();
    if (HasFatalFailure()) return;
    Exec("insert into mercador (cod, codbar, mer, uni) values (1, 'GAR', 'Garrafa cheia', 'UN'), "
         "(2, 'VAS', 'Vasilhame', 'PC'), (3, 'VAS', 'Vasilhame azul', 'PC'), (4, 'CX', 'Caixa', 'CX')");
    CodEstoqueAtual = 3;
    UsarDevolucaoAutomatica = true;
  }
  void TearDown() override {
    UsarDevolucaoAutomatica = false;
    CodEstoqueAtual = 0;
    BancoProdutos::TearDown();
  }
  QString Linhas() {
    return Texto("select coalesce(string_agg(codmermas || '>' || coalesce(codmersla::text, '-') || ':' || "
                 "qua::float8, ',' order by cod), '') from devaut");
  }
  void Confirmar(TmovDevAut& f, const QString& referencia, const QString& quantidade) {
    f.eCodBar->setText(referencia);
    f.eQua->setText(quantidade);
    f.bCom->click();
  }
};

TEST_F(DevolucoesAutomaticas, InserirAlterarExcluir) {
  TmovDevAut f;
  f.vCodMer = 1;
  f.AbrirLista();
  f.bInsClick();
  EXPECT_EQ(f.lTit->text(), "Inserir");
  f.eCodBar->setText("VAS");
  EXPECT_EQ(f.lMer->text(), "Vasilhame");
  EXPECT_EQ(f.lUni->text(), "PC");
  f.eQua->setText("2");
  f.bCom->click();
  EXPECT_TRUE(f.pIns->isHidden());
  EXPECT_EQ(f.lTit->text(), "");
  // A reference not found: no product on a new row.
  f.bInsClick();
  Confirmar(f, "NADA", "0,5");
  EXPECT_EQ(Linhas(), "1>2:2,1>-:0.5");
  EXPECT_EQ(f.qDevAut->RecordCount(), 2);
  EXPECT_EQ(f.qDevAut->FieldByName("qua")->DisplayText(), "2,0000");

  // Altering the second row: a reference found replaces the product...
  f.qDevAut->Last();
  f.bAltClick();
  EXPECT_EQ(f.lTit->text(), "Alterar");
  EXPECT_EQ(f.eQua->text(), "0,5000");
  Confirmar(f, "CX", "1,25");
  EXPECT_EQ(Linhas(), "1>2:2,1>4:1.25");
  // ...one not found keeps it.
  f.qDevAut->Last();
  f.bAltClick();
  Confirmar(f, "NADA", "3");
  EXPECT_EQ(Linhas(), "1>2:2,1>4:3");

  f.qDevAut->First();
  dialogos.EsperarMensagem("Confirma?", 2);
  f.bExc->click();
  EXPECT_EQ(Linhas(), "1>2:2,1>4:3");
  dialogos.EsperarMensagem("Confirma?", 1);
  f.bExc->click();
  EXPECT_EQ(Linhas(), "1>4:3");
}

// Selling 3: 2 per unit returns 6, half a unit per unit returns 1.5.
TEST_F(DevolucoesAutomaticas, VendaDevolveAQuantidadeComDecimais) {
  TmovDevAut f;
  f.vCodMer = 1;
  f.AbrirLista();
  f.bInsClick();
  Confirmar(f, "VAS", "2");
  f.bInsClick();
  Confirmar(f, "CX", "0,5");
  ASSERT_TRUE(GerarDevolucaoAutomatica(1, 700, Decimal(3)));
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || qua::float8, ',' order by codmer) from itetrode "
                  "where coditepedsai = 700 and codtrodev = -1"),
            "2:6,4:1.5");
  EXPECT_EQ(Texto("select string_agg(codmer || ':' || estest::float8 || '/' || estatu::float8, ',' order by codmer) "
                  "from iteest where codest = 3"),
            "2:6/6,4:1.5/1.5");
}

}  // namespace
