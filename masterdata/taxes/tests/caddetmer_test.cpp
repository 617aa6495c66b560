// test-label: db
// The detail lists: details written under their list, deleted at once, and
// printed as "Detalhes de Mercadoria" in direct text, a long list going on
// to a page that repeats the header.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>

#include "foundation/db/dataset.h"
#include "foundation/geral/novonavi.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/componentes.h"
#include "masterdata/products/tests/banco_produtos.h"
#include "masterdata/taxes/caddetmer.h"
#include "reports/engine/rsof1.h"
#include "testsupport/saida_gravada.h"

namespace {

class CadDetMerTeste : public BancoProdutos {
protected:
  void SetUp() override {
    BancoProdutos::SetUp();
    if (HasFatalFailure()) return;
    razaoAnterior = RegCli.Cadastro[EmpresaAtual].Razao;
    RegCli.Cadastro[EmpresaAtual].Razao = "Malharia Boa Vista Ltda";
    filialAnterior = NomeFilial;
    NomeFilial = "Matriz";
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 12, 13), QTime(9, 5)); });
    nomeAnterior = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("NORVEL");
  }
  void TearDown() override {
    QCoreApplication::setApplicationName(nomeAnterior);
    Relogio::DefinirAgora({});
    RegCli.Cadastro[EmpresaAtual].Razao = razaoAnterior;
    NomeFilial = filialAnterior;
    BancoProdutos::TearDown();
  }
  // The shipped layout, printing to a file.
  void LayoutEmArquivo() {
    ASSERT_TRUE(DesviarLayoutParaArquivo(*pasta, "ini/DetMer.ini", "detmer.txt"));
  }
  // Prints from the preview; the text the engine wrote.
  QByteArray Imprimir(tcadDetMer& f) {
    EsperarRelatorioEmArquivo(dialogos);
    f.DetalhesdeMercadoria1->trigger();
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) return t.bytes;
    return {};
  }

  SaidasGravadas gravadas;
  QString razaoAnterior, filialAnterior, nomeAnterior;
};

TEST_F(CadDetMerTeste, DetalhesDaListaNovaEExclusaoImediata) {
  tcadDetMer f;
  EXPECT_TRUE(Componente<QAction>(&f, "Alterar1")->shortcuts().isEmpty());
  f.nav->Insert();
  f.p->FieldByName("DetMer")->SetAsString("Camisetas");
  f.bIns->click();
  EXPECT_EQ(f.p->State(), TDataSetState::dsBrowse);
  f.tIteDetMer->FieldByName("Det")->SetAsString("Lavagem");
  f.tIteDetMer->FieldByName("Des")->SetAsString("Lavar à mão");
  f.bIns->click();
  f.tIteDetMer->FieldByName("Det")->SetAsString("Tecido");
  f.tIteDetMer->Post();
  EXPECT_EQ(Texto("select string_agg(trim(d.detmer) || '/' || trim(i.det), ',' order by i.cod) from itedetmer i "
                  "join detmer d on d.cod = i.coddetmer"),
            "Camisetas/Lavagem,Camisetas/Tecido");
  f.bExc->click();
  EXPECT_EQ(Texto("select string_agg(trim(det), ',') from itedetmer"), "Lavagem");
}

TEST_F(CadDetMerTeste, ListaLongaContinuaNaPaginaDois) {
  LayoutEmArquivo();
  Exec("insert into detmer (cod, detmer) values (1, 'Camisetas de algodão'), (2, 'Outra')");
  for (int i = 1; i <= 9; ++i)
    conexao->ExecSQL("insert into itedetmer (coddetmer, det, des) values (1, $1, $2)",
                     {QString("Item %1").arg(i), QString("Linha A do %1\nLinha B do %1\r\nLinha C").arg(i)});
  Exec("insert into itedetmer (coddetmer, det, des) values (2, 'Nao sai', 'nada')");
  tcadDetMer f;
  ASSERT_TRUE(f.p->Locate("cod", 1));
  CompararComDourado(Imprimir(f), "masterdata/taxes/tests/dados/detmer.txt");
}

}  // namespace
