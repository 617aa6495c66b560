// test-label: db
// "Produção > Fluxo de Produção": per reference and colour the pieces of
// each size that the stage transfers put into each production cell, with
// the order and reference filters, and the print button that only says it
// is not there yet.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

#include "production/planning/relflupro.h"
#include "production/planning/tests/banco_relatorios_requisicao.h"

namespace {

const QStringList kMenuFluPro = {"Produção", "Fluxo de Produção"};

// Cells 4 "Costura" and 5 "Acabamento"; reference REF1 in blue (sizes P
// and M, and size XG that the size table lacks) and REF2 in red (P).
// Order 40: 10 M of REF1 into cell 4 (situation 0), 3 M out of cell 4
// (situation 2), 2 P into cell 5, 1 XG into cell 5, a transfer of
// situation 1 that counts nothing.  Order 41: 6 P of REF2 into cell 4.
class FluxoProducaoForm : public RelatoriosRequisicaoBanco {
protected:
  void SetUp() override {
    RelatoriosRequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    // The form's key joins the catalogue once its form is registered.
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
    Preparar(
        "insert into celpro (cod, celpro) values (4, 'Costura'), (5, 'Acabamento');"
        "insert into tamanho (tam, ord) values ('P', 1), ('M', 2), ('G', 3);"
        "insert into padmer (cod, padmer) values ('AZ', 'Azul'), ('VM', 'Vermelho');"
        "insert into mercador (cod, codbar, mer, uni, codsecmer, codpad, codtam, ativo) values "
        "(51, 'REF1', 'Camisa Polo', 'UN', 1, 'AZ', 'P', 1), (52, 'REF1', 'Camisa Polo', 'UN', 1, 'AZ', 'M', 1), "
        "(53, 'REF1', 'Camisa Polo', 'UN', 1, 'AZ', 'XG', 1), (54, 'REF2', 'Bermuda', 'UN', 1, 'VM', 'P', 1);"
        "insert into transfer (cod, codpedpro, dat, sitdes, codcelori, codceldes) values "
        "(1, 40, '2026-03-01', 0, null, 4), (2, 40, '2026-03-02', 2, 4, 5), (3, 40, '2026-03-02', 0, 4, 5), "
        "(4, 40, '2026-03-03', 1, 5, 4), (5, 41, '2026-03-03', 0, null, 4);"
        "insert into itetra (codtra, codmer, qua) values (1, 52, 10), (2, 52, 3), (3, 51, 2), (3, 53, 1), "
        "(4, 51, 9), (5, 54, 6)");
  }
  // The display grid after "&Aplicar" with the filters, as rows of "|"-joined
  // visible cells (trailing blanks of the pieces trimmed).
  QStringList Aplicar(const QString& numCor, const QString& referencia, QStringList* titulos = nullptr) {
    QStringList linhas;
    AbrirPeloMenuPrincipal(kMenuFluPro, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<trelFluPro*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->Caption(), "Fluxo de Produção");
      f->eNumCor->setText(numCor);
      f->eCodMer->setText(referencia);
      f->Button1->click();
      const auto visiveis = [f](const std::function<QString(int)>& texto) {
        QStringList s;
        for (int c = 1; c < f->sgTem->columnCount(); ++c)
          if (!f->sgTem->isColumnHidden(c)) s << texto(c).trimmed();
        return s.join(u'|');
      };
      // Every column, shown or hidden, has its own title: none goes out
      // numbered as a header without one.
      for (int c = 0; c < f->sgTem->columnCount(); ++c) EXPECT_NE(f->sgTem->horizontalHeaderItem(c), nullptr) << c;
      if (titulos)
        *titulos = {visiveis([f](int c) { return f->sgTem->horizontalHeaderItem(c)->text(); })};
      for (int l = 0; l < f->sgTem->rowCount(); ++l)
        linhas << visiveis([f, l](int c) { return f->sgTem->item(l, c) ? f->sgTem->item(l, c)->text() : QString(); });
    });
    return linhas;
  }
};

TEST_F(FluxoProducaoForm, PecasPorCelulaETamanho) {
  QStringList titulos;
  EXPECT_EQ(Aplicar("", "", &titulos),
            QStringList({"|||||||", "REF1|Camisa Polo|AZ|Azul|P|M|G|XG", "||4|Costura||7||",
                         "||5|Acabamento|2|||1", "|||||||", "REF2|Bermuda|VM|Vermelho|P|M|G|XG",
                         "||4|Costura|6|||"}));
  EXPECT_EQ(titulos, QStringList({"Referência|Mercadoria|Cód|Padrão|P|M|G|XG"}));
}

TEST_F(FluxoProducaoForm, Filtros) {
  struct Caso {
    const char* numCor;
    const char* referencia;
    QStringList linhas;
  };
  const Caso casos[] = {
      {"41", "", {"||||||", "REF2|Bermuda|VM|Vermelho|P|M|G", "||4|Costura|6||"}},
      {"", "ref1", {"|||||||", "REF1|Camisa Polo|AZ|Azul|P|M|G|XG", "||4|Costura||7||", "||5|Acabamento|2|||1"}},
      {"41", "REF1", {}},
      {"99", "", {}},
  };
  for (const Caso& c : casos) EXPECT_EQ(Aplicar(c.numCor, c.referencia), c.linhas) << c.numCor << " " << c.referencia;
}

TEST_F(FluxoProducaoForm, ImprimeAvisaQueNaoHaImpressao) {
  dialogos.EsperarMensagem("Recurso em fase de desenvolvimento", 1);
  AbrirPeloMenuPrincipal(kMenuFluPro, [&](QMdiArea& area) {
    auto* f = qobject_cast<trelFluPro*>(area.subWindowList().first()->widget());
    ASSERT_NE(f, nullptr);
    f->bImp->click();
  });
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Impressao de Fluxo de Produção");
}

}  // namespace
