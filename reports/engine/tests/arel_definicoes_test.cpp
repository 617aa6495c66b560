// test-label: db
// The report wizard's definitions file: creating, listing, deleting, saving
// and loading reports, their conditions, outputs and group pages.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QCheckBox>

#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/radiogroup.h"
#include "reports/engine/tests/assistente_teste.h"

namespace {

class DefinicoesAssistente : public BancoAssistente {};

// The choice of a row whatever page number its name carries.
QComboBox* EscolhaLinha(TAssRel& a, int pagina, const QString& prefixo, int linha) {
  for (QComboBox* c : a.AreaResultados(a.pcGru->widget(pagina))->findChildren<QComboBox*>())
    if (c->objectName().startsWith(QStringLiteral("%1%2_").arg(prefixo).arg(linha))) return c;
  return nullptr;
}

int IndiceEntrada(QComboBox* c, const QString& id) {
  for (int i = 0; i < c->count(); ++i)
    if (ParteEntrada(c->itemData(i).toString(), 1).compare(id, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

TEST_F(DefinicoesAssistente, SalvarCarregarESalvarDeNovoGravaOMesmoArquivo) {
  EscreverArquivo("ini/Pedidos.rel",
                  "[Vendas]\nComentario=x\nSomarVenda=1\nTitulo=Resumo\n"
                  "[Vendas.descricoes]\nSomarVenda=Somar vendas|Soma as compras|b\nTitulo=Título|Título do relatório|a\n");
  auto a = NovoAssistente();
  Selecionar(*a, "Vendas");
  a->mDes->setPlainText("Vendas do mês");
  Mover(a->lbImpOri, a->lbImpEsc, "PEDSAI.dat");
  Mover(a->lbImpOri, a->lbImpEsc, "PEDSAI.codcli");
  Mover(a->lbImpOri, a->lbImpEsc, "PEDSAI_CodCli_CADCLI.Nom");
  a->lbImpEsc->item(0)->setText(a->lbImpEsc->item(0)->text() + "10|Data do Pedido|dd/mm/yyyy|");
  Mover(a->lbClaOri, a->lbClaEsc, "PEDSAI.dat");
  Mover(a->lbClaOri, a->lbClaEsc, "PEDSAI_CodCli_CADCLI.Nom");
  DefinirCondicao(*a, "PEDSAI.dat", "e|01/02/2020|29/02/2020");
  DefinirCondicao(*a, "PEDSAI.nom", "=|D'ÁVILA SP|");
  DefinirCondicao(*a, "PEDSAI_CodCli_CADCLI.Nom", "c|MAR|");
  const int cod = Condicao(*a, "PEDSAI.cod");
  a->lbCamCon->item(cod)->setText(a->lbCamCon->item(cod)->text().section('|', 0, 3) + "|Parametro=1");
  DefinirCondicao(*a, "PEDSAI.cod", ">|0|");
  a->rgTipRel->SetItemIndex(1);
  a->rgSepCad->SetItemIndex(2);
  a->eLinFic->setText("12");
  a->eCabFic->setText("FICHA DE PEDIDO");
  a->mRodFic->setPlainText("linha 1\n\nlinha 3");
  a->rgSai->SetItemIndex(0);
  a->eArq->setText("\\relatorio.txt");
  a->eNumColArq->setText("80");
  a->udTamCar->setValue(10);
  QWidget* pagina = a->CriarGrupo();
  a->pcGru->widget(0)->findChild<QLineEdit*>("ed1_1")->setText("PEDSAI_codcli");
  ASSERT_TRUE(a->CriarObjetos(a->AreaResultados(pagina), 1));
  QComboBox* campo = EscolhaLinha(*a, 0, "cbCam", 1);
  campo->setCurrentIndex(IndiceEntrada(campo, "PEDSAI.valliq"));
  EscolhaLinha(*a, 0, "cbFun", 1)->setCurrentIndex(3);
  a->Salvar();
  const QByteArray primeiro = LerArquivo("ini/Pedidos.rel");

  auto b = NovoAssistente();
  Selecionar(*b, "Vendas");
  EXPECT_EQ(b->mDes->toPlainText(), "Vendas do mês");
  EXPECT_EQ(Itens(b->lbImpEsc), QStringList({"Data|PEDSAI.dat|date|10|Data do Pedido|dd/mm/yyyy|",
                                             "Cliente|PEDSAI.codcli|integer||||",
                                             "Nome do Cliente|PEDSAI_CodCli_CADCLI.Nom|char(40)||||"}));
  EXPECT_EQ(b->lbClaEsc->count(), 2);
  EXPECT_EQ(ValorCondicao(*b, "PEDSAI.dat"), "e|01/02/2020|29/02/2020");
  EXPECT_EQ(ValorCondicao(*b, "PEDSAI.nom"), "=|D'ÁVILA SP|");
  EXPECT_EQ(ValorCondicao(*b, "PEDSAI_CodCli_CADCLI.Nom"), "c|MAR|");
  EXPECT_TRUE(b->lbCamCon->item(Condicao(*b, "PEDSAI.cod"))->text().endsWith("|Parametro=1"));
  EXPECT_TRUE(b->lbCamCon->item(Condicao(*b, "PEDSAI.dat"))->text().endsWith("|Parametro=0"));
  EXPECT_EQ(b->mRodFic->toPlainText(), "linha 1\n\nlinha 3");
  EXPECT_EQ(b->rgSai->ItemIndex(), 0);
  EXPECT_EQ(b->udTamCar->value(), 10);
  ASSERT_EQ(b->pcGru->count(), 1);
  EXPECT_EQ(EscolhaLinha(*b, 0, "cbFun", 1)->currentIndex(), 3);
  ASSERT_NE(b->findChild<QCheckBox*>("SomarVenda"), nullptr);
  EXPECT_TRUE(b->findChild<QCheckBox*>("SomarVenda")->isChecked());
  b->Salvar();
  EXPECT_EQ(LerArquivo("ini/Pedidos.rel"), primeiro);
  // Written in the file's own encoding (this one came in UTF-8).
  EXPECT_TRUE(primeiro.contains("Comentario=Vendas do mês "));
  EXPECT_TRUE(primeiro.contains("Select=PEDSAI.dat, PEDSAI.codcli, PEDSAI_CodCli_CADCLI.Nom\r\n"));
}

TEST_F(DefinicoesAssistente, NomeComPontoEhRecusadoENomeVazioNaoCriaNada) {
  auto a = NovoAssistente();
  dialogos.EsperarMensagem("Nome não pode conter \".\"", 1);
  EXPECT_FALSE(a->NovoRelatorio("A.B"));
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Não pode salvar");
  EXPECT_FALSE(a->NovoRelatorio(""));
  EXPECT_EQ(a->lbRel->count(), 0);
  EXPECT_TRUE(TIni(pasta.Arquivo("ini/Pedidos.rel")).ReadSections().isEmpty());
  EXPECT_TRUE(a->NovoRelatorio("Mensal"));
  EXPECT_EQ(a->vRelAtu, "Mensal");
  EXPECT_EQ(a->mDes->toPlainText(), "Digite aqui a descrição");
  // A new definitions file is Windows-1252.
  EXPECT_TRUE(LerArquivo("ini/Pedidos.rel").startsWith("[Mensal]\r\nComentario=Digite aqui a descri\xE7\xE3o"));
}

TEST_F(DefinicoesAssistente, SecoesComPontoNaoSaoRelatorios) {
  EscreverArquivo("ini/Pedidos.rel", "[.CamposFuncao]\nX|PEDSAI.X(PEDSAI.valliq*2)||=1\n[Mensal.parametros]\nPEDSAI.cod=>|1|\n");
  auto a = NovoAssistente();
  EXPECT_EQ(a->lbRel->count(), 0);
  // The calculated fields of no report are offered before any is chosen.
  EXPECT_TRUE(Itens(a->lbImpOri).contains("X|PEDSAI.X(PEDSAI.valliq*2)||"));
}

TEST_F(DefinicoesAssistente, ListaImpressaVaziaGravaChavesVazias) {
  auto a = NovoAssistente();
  ASSERT_TRUE(a->NovoRelatorio("Vazio"));
  a->Salvar();
  TIni ini(pasta.Arquivo("ini/Pedidos.rel"));
  for (const char* chave : {"Select", "Size", "DisplayLabel", "DisplayFormat", "Where", "Order"})
    EXPECT_EQ(ini.ReadString("Vazio", chave, "?"), "") << chave;
  auto b = NovoAssistente();
  Selecionar(*b, "Vazio");
  EXPECT_EQ(b->lbImpEsc->count(), 0);
}

// Where texts as definitions keep them, and the condition values they load.
struct CasoWhere {
  const char* where;
  const char* campo;
  const char* valor;
};

class WhereAssistente : public BancoAssistente, public ::testing::WithParamInterface<CasoWhere> {};

TEST_P(WhereAssistente, CondicaoGuardadaVoltaComoValor) {
  const CasoWhere& c = GetParam();
  EscreverArquivo("ini/Pedidos.rel", QString("[R]\nWhere=") + c.where + "\n");
  auto a = NovoAssistente();
  Selecionar(*a, "R");
  EXPECT_EQ(ValorCondicao(*a, c.campo), c.valor) << c.where;
}

INSTANTIATE_TEST_SUITE_P(
    Formas, WhereAssistente,
    ::testing::Values(CasoWhere{"PEDSAI.Dat between 01/02/2020 and 29/02/2020", "PEDSAI.dat", "e|01/02/2020|29/02/2020"},
                      CasoWhere{"\"pedsai\".\"dat\" between 01/02/2020 and 29/02/2020", "PEDSAI.dat",
                                "e|01/02/2020|29/02/2020"},
                      CasoWhere{"Upper(PEDSAI.Nom) like \"%ABC%\" ", "PEDSAI.nom", "c|ABC|"},
                      CasoWhere{"Upper(PEDSAI.Nom) like \"ABC%\" ", "PEDSAI.nom", "i|ABC|"},
                      CasoWhere{"PEDSAI.Nom is null ", "PEDSAI.nom", "n|.|"},
                      CasoWhere{"(PEDSAI.Ati = TRUE or PEDSAI.Ati is null) and PEDSAI.Cod > 5", "PEDSAI.ati", "=|TRUE|"},
                      CasoWhere{"(PEDSAI.Ati = TRUE or PEDSAI.Ati is null) and PEDSAI.Cod > 5", "PEDSAI.cod", ">|5|"},
                      CasoWhere{"PEDSAI.Cod = 3 and PEDSAI.Nom is null ", "PEDSAI.codcli", "t"}));

TEST_F(DefinicoesAssistente, ExcluirDeixaGruposEParametrosQueONovoDeMesmoNomeRetoma) {
  EscreverArquivo("ini/Pedidos.rel",
                  "[Mensal]\nComentario=x\nWhere=PEDSAI.Cod > 3\n[Mensal.Grupos]\nNumeroGrupos=1\nts_0.ed1_1=PEDSAI_codcli\n"
                  "ts_0.ed2_1=true\nts_0.rg_1=2\nts_0.cbCam0_1=PEDSAI.valliq\nts_0.cbFun0_1=0\n"
                  "[Mensal.parametros]\nPEDSAI.cod=>|3|\n");
  auto a = NovoAssistente();
  Selecionar(*a, "Mensal");
  dialogos.EsperarMensagem("Confirma exclusão do relatório:||Mensal", 1);
  a->ExcluirRelatorio();
  EXPECT_EQ(a->lbRel->count(), 0);
  TIni depois(pasta.Arquivo("ini/Pedidos.rel"));
  EXPECT_FALSE(depois.ReadSections().contains("Mensal"));
  EXPECT_TRUE(depois.ReadSections().contains("Mensal.Grupos"));
  EXPECT_TRUE(depois.ReadSections().contains("Mensal.parametros"));
  ASSERT_TRUE(a->NovoRelatorio("Mensal"));
  ASSERT_EQ(a->pcGru->count(), 1);
  EXPECT_EQ(a->pcGru->widget(0)->findChild<QLineEdit*>("ed1_1")->text(), "PEDSAI_codcli");
  EXPECT_EQ(a->pcGru->widget(0)->findChild<TRadioGroup*>("rg_1")->ItemIndex(), 2);
  EXPECT_EQ(ParteEntrada(EscolhaLinha(*a, 0, "cbCam", 0)->currentData().toString(), 1), "PEDSAI.valliq");
  EXPECT_TRUE(a->lbCamCon->item(Condicao(*a, "PEDSAI.cod"))->text().endsWith("|Parametro=1"));
  EXPECT_EQ(ValorCondicao(*a, "PEDSAI.cod"), ">|3|");
}

TEST_F(DefinicoesAssistente, GrupoQueSobraDepoisDeExcluirOPrimeiroVoltaNaCarga) {
  auto a = NovoAssistente();
  ASSERT_TRUE(a->NovoRelatorio("Grupos"));
  a->CriarGrupo();
  a->CriarGrupo();
  a->pcGru->widget(1)->findChild<QLineEdit*>("ed1_2")->setText("PEDSAI_dat");
  a->ExcluirGrupo(0);
  a->CriarGrupo();   // the page count is 2 again: a new page takes a name already in use
  a->pcGru->widget(1)->findChildren<QLineEdit*>().first()->setText("PEDSAI_nom");
  a->Salvar();
  auto b = NovoAssistente();
  Selecionar(*b, "Grupos");
  ASSERT_EQ(b->pcGru->count(), 2);
  EXPECT_EQ(b->pcGru->widget(0)->findChild<QLineEdit*>("ed1_1")->text(), "PEDSAI_dat");
  EXPECT_EQ(b->pcGru->widget(1)->findChild<QLineEdit*>("ed1_2")->text(), "PEDSAI_nom");
}

TEST_F(DefinicoesAssistente, SetimaLinhaDeResultadoEhRecusadaEExcluirRenumera) {
  auto a = NovoAssistente();
  ASSERT_TRUE(a->NovoRelatorio("Seis"));
  QWidget* area = a->AreaResultados(a->CriarGrupo());
  for (int i = 1; i < 6; ++i) EXPECT_TRUE(a->CriarObjetos(area, 1));
  EXPECT_FALSE(a->CriarObjetos(area, 1));
  EXPECT_EQ(area->findChildren<QComboBox*>().size(), 12);
  QWidget* segunda = area->findChild<QWidget*>("cbCam2_1");
  const int topo = segunda->y();
  a->ExcluirOpcao(area, 1);
  EXPECT_EQ(segunda->objectName(), "cbCam1_1");
  EXPECT_EQ(segunda->y(), topo - 30);
  EXPECT_EQ(area->findChild<QWidget*>("cbCam5_1"), nullptr);
}

TEST_F(DefinicoesAssistente, DuasEstacoesGuardamSaidasDiferentes) {
  auto a = NovoAssistente();
  ASSERT_TRUE(a->NovoRelatorio("Saidas"));
  a->rgSai->SetItemIndex(0);
  a->Salvar();
  Pg.gNomeComputador = "ESTACAO2";
  a->rgSai->SetItemIndex(2);
  a->Salvar();
  TIni ini(pasta.Arquivo("ini/Pedidos.rel"));
  EXPECT_EQ(ini.ReadString("Saidas", "OndeImprimir.ESTACAO1"), "0");
  EXPECT_EQ(ini.ReadString("Saidas", "OndeImprimir.ESTACAO2"), "2");
  Pg.gNomeComputador = "ESTACAO1";
  auto b = NovoAssistente();
  Selecionar(*b, "Saidas");
  EXPECT_EQ(b->rgSai->ItemIndex(), 0);
}

}  // namespace
