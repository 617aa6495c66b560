// test-label: db
// The printouts of the quotation form's menu "Relatórios", from the
// preview they draw: the 80-column lists with the material wrapped as the
// form's memo shows it, the lowest prices, the suppliers side by side three
// to a page group, and the comparison against the lowest totals with its
// text file (Windows-1252, read back by iconv).
#include <QAction>
#include <QPicture>
#include <QProcess>
#include <QRegularExpression>

#include "purchasing/quotation/tests/ordem_cotacao_teste.h"
#include "reports/engine/rsof1.h"
#include "testsupport/saida_gravada.h"

namespace {

// The texts the preview drew, page by page (the texts of one line joined).
std::vector<QStringList> PaginasImpCotacao(const tRelSof1& r) {
  static const QRegularExpression texto("^texto \\d+ \\d+ \"(.*)\"");
  std::vector<QStringList> paginas;
  for (const QPicture& pagina : r.Paginas()) {
    paginas.emplace_back();
    for (const QString& l : SaidasGravadas::Ler(pagina)) {
      const auto m = texto.match(l);
      if (m.hasMatch()) paginas.back() << m.captured(1);
    }
  }
  return paginas;
}

class ImpressoesCotacaoForm : public OrdemCotacaoBase {
protected:
  // Suppliers added with "Inserir Fornecedor" after the first three: each
  // priced at the lowest unit prices.
  void MaisFornecedores(TMovCot& f, const QStringList& nomes) {
    int cod = 10;
    for (const QString& nome : nomes) {
      Executar(QStringLiteral("insert into forneced (cod, fan) values (%1, '%2')").arg(cod).arg(nome));
      EsperarFornecedorPorCodigo(dialogos, QString::number(cod++));
      f.InserirFornecedor1->trigger();
    }
  }
  // Runs the menu command and keeps the preview's pages.
  std::vector<QStringList> Imprimir(QAction* comando) {
    std::vector<QStringList> paginas;
    dialogos.EsperarModal("tRelSof1", [&paginas](QWidget& w) {
      paginas = PaginasImpCotacao(static_cast<tRelSof1&>(w));
      return int(mrOk);
    });
    comando->trigger();
    return paginas;
  }
  static QString Juntar(const std::vector<QStringList>& paginas) {
    QStringList l;
    for (size_t p = 0; p < paginas.size(); ++p) l << "== página " + QString::number(p + 1) << paginas[p];
    return l.join('\n');
  }
  // The current supplier of the list.
  static void Atual(TMovCot& f, int codFor) { ASSERT_TRUE(f.cotacao->tFor->Locate("CodFor", codFor)); }

  SaidasGravadas gravadas;
};

TEST_F(ImpressoesCotacaoForm, ListasDe80EMenoresPrecos) {
  TMovCot* f = Cotada(false);
  ASSERT_TRUE(f);
  // A material longer than the memo's line: its further lines go under it.
  TabelaMemoria& t = *f->cotacao->tCot;
  ASSERT_TRUE(t.Locate("Mat", "Luva"));
  t.Edit();
  t.FieldByName("Mat")->SetAsString("Luva de correr soldável para tubo de água fria com anel de vedação e bolsa dupla");
  t.Post();
  Campo(*f, "Cano", "qua", "0");
  f->cotacao->Recalcular();
  QStringList saida;
  Atual(*f, 8);
  const std::pair<const char*, QAction*> comandos[] = {{"Insumos", f->Insumos1},
                                                       {"Tudo do Fornecedor", f->TudoFornecedor1},
                                                       {"Menores Preços", f->MenoresPrecos1}};
  for (const auto& [titulo, acao] : comandos) {
    const auto paginas = Imprimir(acao);
    ASSERT_EQ(paginas.size(), 1u) << titulo;
    EXPECT_TRUE(paginas[0].join('\n').contains(QString::fromUtf8(titulo))) << titulo;
    saida << "==== " + QString::fromUtf8(titulo) << Juntar(paginas);
  }
  EXPECT_EQ(f->vNomRel, "Menores Preços");
  // Beta wins nothing: warned, nothing printed.
  dialogos.EsperarMensagem("Fornecedor não ganhou nenhum item", 1);
  f->MenorPrecoFornecedor1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  // Alfa wins Luva only (Cano, asked 0, has no total).
  Atual(*f, 7);
  saida << "==== Menor Preço do Fornecedor" << Juntar(Imprimir(f->MenorPrecoFornecedor1));
  CompararComDourado(saida.join('\n').toUtf8() + '\n', "purchasing/quotation/tests/dados/impressoes_cotacao_80.txt");
  // The user's place in the lists is kept.
  EXPECT_EQ(f->cotacao->tFor->FieldByName("CodFor")->AsInteger(), 7);
}

TEST_F(ImpressoesCotacaoForm, TodaACotacaoEmGruposDeTres) {
  TMovCot* f = Cotada(false);
  ASSERT_TRUE(f);
  MaisFornecedores(*f, {"Delta", "Epsilon", "Zeta", "Eta"});
  ASSERT_EQ(f->cotacao->tFor->RecordCount(), 7);
  const auto paginas = Imprimir(f->TodaCotacao1);
  ASSERT_EQ(paginas.size(), 3u);
  EXPECT_TRUE(paginas[0].join('\n').contains("Gama************"));
  EXPECT_TRUE(paginas[1].join('\n').contains("Epsilon*********"));
  EXPECT_TRUE(paginas[2].join('\n').contains("Eta*************"));
  EXPECT_FALSE(paginas[2].join('\n').contains("Alfa************"));
  CompararComDourado(Juntar(paginas).toUtf8() + '\n', "purchasing/quotation/tests/dados/toda_cotacao.txt");
}

// Six suppliers: Delta has no price for Luva, so its part shows the lowest
// total with "*"; the summary lists the first five.
TEST_F(ImpressoesCotacaoForm, ComparativoComFornecedoresEArquivoTexto) {
  TMovCot* f = Cotada(false);
  ASSERT_TRUE(f);
  MaisFornecedores(*f, {"Delta", "Epsilon", "Zeta"});
  Preco(*f, "Luva", 4, "0");
  Preco(*f, "Cano", 6, "95");
  f->cotacao->Recalcular();
  const auto paginas = Imprimir(f->TodaCotacaoFornecedores1);
  ASSERT_FALSE(paginas.empty());
  const QString texto = Juntar(paginas);
  EXPECT_TRUE(texto.contains("      300,00*"));
  EXPECT_TRUE(texto.contains(" Zeta"));
  CompararComDourado(texto.toUtf8() + '\n', "purchasing/quotation/tests/dados/cotacao_fornecedores.txt");

  const QString arquivo = ResolverCaminho("\\Cotacao_Obra_Norte_30_06_2026.txt");
  QFile bruto(arquivo);
  ASSERT_TRUE(bruto.open(QIODevice::ReadOnly));
  const QByteArray bytes = bruto.readAll();
  EXPECT_TRUE(bytes.contains("\r\n"));
  EXPECT_FALSE(bytes.contains("\n\n"));
  QProcess iconv;
  iconv.start("iconv", {"-f", "CP1252", "-t", "UTF-8", arquivo});
  ASSERT_TRUE(iconv.waitForFinished(10000));
  ASSERT_EQ(iconv.exitCode(), 0) << iconv.readAllStandardError().toStdString();
  CompararComDourado(iconv.readAllStandardOutput().replace("\r\n", "\n"),
                     "purchasing/quotation/tests/dados/cotacao_fornecedores_arquivo.txt");
}

}  // namespace
