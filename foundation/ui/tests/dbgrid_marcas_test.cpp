// test-label: db
// The mark column of a data grid drawn as check boxes: what each row's
// cell shows, and what the grid paints for it through its style.
#include "foundation/ui/dbgrid_marcas.h"

#include <QCoreApplication>
#include <QProxyStyle>
#include <QStyleOption>
#include <QStyleOptionViewItem>
#include <gtest/gtest.h>

#include "foundation/db/tabela_memoria.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "testsupport/banco_teste.h"

namespace {

// Keeps what the grid asks its style to draw: the check boxes and the
// texts of the cells.
class EstiloGravador : public QProxyStyle {
public:
  struct Caixa {
    QRect rect;
    bool marcada;
  };
  void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
    if (e == PE_IndicatorCheckBox) caixas.push_back({o->rect, (o->state & State_On) != 0});
    QProxyStyle::drawPrimitive(e, o, p, w);
  }
  void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
    if (e == CE_ItemViewItem) {
      const auto* item = static_cast<const QStyleOptionViewItem*>(o);
      textos.push_back({item->rect, item->text});
    }
    QProxyStyle::drawControl(e, o, p, w);
  }
  mutable std::vector<Caixa> caixas;
  mutable std::vector<std::pair<QRect, QString>> textos;
};

// The in-memory table stands on the test database's connection.
class MarcasDaGrade : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    tabela = std::make_unique<TabelaMemoria>();
    tabela->AdicionarCampo("Nome", TFieldType::ftString, 20);
    tabela->AdicionarCampo("sel", TFieldType::ftBoolean);
    tabela->Open();
    for (const bool marca : {true, false, true}) {
      tabela->Append();
      tabela->FieldByName("Nome")->SetAsString(marca ? "marcado" : "vazio");
      tabela->FieldByName("sel")->SetAsBoolean(marca);
      tabela->Post();
    }
    tabela->First();
    fonte.SetDataSet(tabela.get());
    grade = new TDBGrid(&janela);
    grade->setStyle(&estilo);
    grade->SetDataSource(&fonte);
    grade->setGeometry(0, 0, 400, 200);
    pintura = MostrarMarcasComoCaixas(*grade);
  }
  QModelIndex Celula(int linha, const char* campo) const {
    return grade->Modelo()->index(linha, grade->ColunaDoCampo(campo));
  }

  void TearDown() override {
    fonte.SetDataSet(nullptr);
    tabela.reset();
    BancoTeste::TearDown();
  }

  EstiloGravador estilo;   // outlives the grid that draws with it
  std::unique_ptr<TabelaMemoria> tabela;
  TDataSource fonte;
  QWidget janela;
  TDBGrid* grade = nullptr;
  PinturaColunaMarca* pintura = nullptr;
};

TEST_F(MarcasDaGrade, CadaLinhaMostraASuaMarca) {
  EXPECT_EQ(grade->itemDelegate(), pintura);
  EXPECT_EQ(pintura->MarcaDaCelula(Celula(0, "sel")), true);
  EXPECT_EQ(pintura->MarcaDaCelula(Celula(1, "sel")), false);
  EXPECT_EQ(pintura->MarcaDaCelula(Celula(2, "sel")), true);
  EXPECT_EQ(pintura->MarcaDaCelula(Celula(0, "Nome")), std::nullopt);
  EXPECT_EQ(pintura->MarcaDaCelula(QModelIndex()), std::nullopt);
  // The current row shows its edit before it is posted; the others follow
  // their records without the data set moving.
  tabela->Next();
  tabela->Edit();
  tabela->FieldByName("sel")->SetAsBoolean(true);
  EXPECT_EQ(pintura->MarcaDaCelula(Celula(1, "sel")), true);
  EXPECT_EQ(pintura->MarcaDaCelula(Celula(2, "sel")), true);
  EXPECT_EQ(tabela->RecNo(), 2);
  tabela->Post();
  tabela->Last();
  tabela->Edit();
  tabela->FieldByName("sel")->SetAsBoolean(false);
  tabela->Post();
  EXPECT_EQ(pintura->MarcaDaCelula(Celula(2, "sel")), false);
}

TEST_F(MarcasDaGrade, PintaACaixaNoLugarDoTexto) {
  janela.show();
  QCoreApplication::processEvents();
  estilo.caixas.clear();
  estilo.textos.clear();
  grade->viewport()->grab();
  const bool esperadas[] = {true, false, true};
  for (int linha = 0; linha < 3; ++linha) {
    const QRect celula = grade->visualRect(Celula(linha, "sel"));
    const auto caixa = std::find_if(estilo.caixas.begin(), estilo.caixas.end(),
                                    [&](const EstiloGravador::Caixa& c) { return celula.contains(c.rect.topLeft()); });
    ASSERT_NE(caixa, estilo.caixas.end()) << linha;
    EXPECT_EQ(caixa->rect.topLeft() - celula.topLeft(), QPoint(3, 2)) << linha;
    EXPECT_EQ(caixa->marcada, esperadas[linha]) << linha;
    const QRect nome = grade->visualRect(Celula(linha, "Nome"));
    for (const auto& [rect, texto] : estilo.textos) {
      if (rect == celula) {
        EXPECT_TRUE(texto.isEmpty()) << linha;
      } else if (rect == nome) {
        EXPECT_EQ(texto, esperadas[linha] ? "marcado" : "vazio");
      }
    }
  }
  EXPECT_EQ(estilo.caixas.size(), 3u);   // no box outside the mark column
}

}  // namespace
