// test-label: gui
// "Faturamento > Relatórios > Nota Fiscal" opened from the main menu: the
// notes of the filter with a column per active tax, the totals that leave
// cancelled notes out and take returns off, the customer's CNPJ root, the
// typed fragments taken literally, and the message when nothing matches.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <memory>

#include "fiscal/listings/relnotfis.h"
#include "fiscal/registro.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "reports/engine/rsof1.h"
#include "shell/menu_principal.h"
#include "shell/tests/janela_despachante.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/menu_teste.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

// Notes of April 2025 of the company 12.345.678/0001-95; what each is for stands beside it.
const char kNotasRelNotFis[] = R"SQL(
update imposto set ativo = 0;
insert into imposto (cod, imp, ope, ativo) values (901, 'ICMS', 'N', 1), (902, 'IPI', 'C', null);
insert into cfo (cfo, codcatcfo) values ('5102', 1), ('6102', 2), ('1202', 3);
insert into cliente (cod, raz, fan, cgc) values (5, 'Loja Matriz', 'Matriz', '11.222.333/0001-81'),
  (6, 'Loja Filial', 'Filial', '11.222.333/0002-62'), (7, 'Outra Empresa', 'Outra', '44.555.666/0001-81');
-- an exit to the head office
insert into notfis (c, cod, cfop, ent, datemi, codcli, razsoc, valbru, valliq, can, clifor, cgc, mod, sitnfe, cgcemi)
  values (1, 101, '5102', 0, '2025-04-02', 5, 'Loja Matriz', 100, 100, 0, 'C', '11.222.333/0001-81', '55', 0, '12345678000195');
-- an exit to the branch of the same company, another state
insert into notfis (c, cod, cfop, ent, datemi, codcli, razsoc, valbru, valliq, can, clifor, cgc, mod, sitnfe, cgcemi)
  values (2, 102, '6102', 0, '2025-04-03', 6, 'Loja Filial', 50, 50, 0, 'C', '11.222.333/0002-62', '55', 0, '12345678000195');
-- a return from a customer: its ICMS comes off the total
insert into notfis (c, cod, cfop, ent, datemi, codcli, razsoc, valbru, valliq, can, clifor, cgc, mod, sitnfe, cgcemi)
  values (3, 103, '1202', 1, '2025-04-04', 7, 'Outra Empresa', 20, 20, 0, 'C', '44.555.666/0001-81', '55', 0, '12345678000195');
-- a cancelled NF-e: listed, counted in no total
insert into notfis (c, cod, cfop, ent, datemi, codcli, razsoc, valbru, valliq, can, clifor, cgc, mod, sitnfe, cgcemi)
  values (4, 104, '5102', 0, '2025-04-05', 7, 'Outra Empresa', 999, 999, 1, 'C', '44.555.666/0001-81', '55', 5, '12345678000195');
-- a cancelled NFC-e: marked, its values counted
insert into notfis (c, cod, cfop, ent, datemi, codcli, razsoc, valbru, valliq, can, clifor, cgc, mod, sitnfe, cgcemi)
  values (5, 105, '5102', 0, '2025-04-06', 7, 'Outra Empresa', 10, 10, 0, 'C', '44.555.666/0001-81', '65', 5, '12345678000195');
-- another company's note
insert into notfis (c, cod, cfop, ent, datemi, codcli, razsoc, valbru, valliq, can, clifor, cgc, mod, sitnfe, cgcemi)
  values (6, 106, '5102', 0, '2025-04-07', 5, 'Loja Matriz', 70, 70, 0, 'C', '11.222.333/0001-81', '55', 0, '99999999000199');
insert into itenotfi (cod, cnotfis, qua, valven, cfo) values (1, 1, 2, 50, '5102'), (2, 2, 1, 50, '6102'), (3, 3, 1, 20, '1202'),
  (4, 4, 1, 999, '5102'), (5, 5, 1, 10, '5102');
insert into impnf (coditenotfis, codimp, valimp) values (1, 901, 18), (1, 902, 5), (2, 901, 6), (3, 901, 18), (4, 901, 99),
  (5, 901, 1.8)
)SQL";

class RelNotFisTeste : public BancoTeste, public JanelaDespachante {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado("TRelNotFis")) RegistrarFormulariosFiscais();
    MontarJanela();
    CriarMenuPrincipal(janela);
    Pg.gCodUsuario = "5";
    razao_ = RegCli.Cadastro[EmpresaAtual].Razao, filial_ = NomeFilial;
    RegCli.Cadastro[EmpresaAtual].Razao = QStringLiteral("Comércio Exemplo Ltda");
    NomeFilial = QStringLiteral("Matriz");
    Relogio::DefinirAgora([] { return QDateTime(QDate(2025, 5, 2), QTime(10, 30)); });
    ASSERT_TRUE(QDir().mkpath(programa.Arquivo("NFe")));
    TIni("\\NFe\\NFe.ini", ModoArquivo::Restrito).WriteString("Emitente", "CNPJ", "12.345.678/0001-95");
    ASSERT_TRUE(QDir().mkpath(programa.Arquivo("ini")));
    QFile layout(programa.Arquivo("ini/RelNotFis.ini"));
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.write("[Configuracao]\r\nVersao=2\r\n[Configuracoes]\r\nArquivo=1\r\nSaida=relnotfis.txt\r\n");
    layout.close();
    for (const QString& comando : QString::fromUtf8(kNotasRelNotFis).split(QStringLiteral(";\n")))
      if (!comando.trimmed().isEmpty()) Executar(comando);
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    RegCli.Cadastro[EmpresaAtual].Razao = razao_;
    NomeFilial = filial_;
    Pg.gCodUsuario.clear();
    DesmontarJanela();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BancoTeste::TearDown();
  }
  TRelNotFis* Abrir() {
    QAction* linha = AcaoDoMenu(janela, {"Faturamento", "Relatórios", "Nota Fiscal"});
    EXPECT_NE(linha, nullptr);
    if (!linha) return nullptr;
    EXPECT_TRUE(linha->isVisible());
    linha->trigger();
    for (TForm* f : FormulariosDaAplicacao())
      if (auto* t = qobject_cast<TRelNotFis*>(f)) return t;
    return nullptr;
  }
  QByteArray Consultar(TRelNotFis& f) {
    SaidasGravadas gravadas;
    dialogos.EsperarModal("tRelSof1", [](QWidget& w) {
      static_cast<tRelSof1&>(w).bImpClick();
      return int(mrOk);
    });
    dialogos.EsperarMensagem(QStringLiteral("O relatório gerou o arquivo"), 1);
    f.BitBtn1->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    QByteArray texto;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
    return texto;
  }
  static QByteArray Linha(const QByteArray& texto, const QByteArray& inicio) {
    for (const QByteArray& l : texto.split('\n'))
      if (l.startsWith(inicio)) return l;
    return {};
  }

  PastaTeste programa;
  DialogosRoteiro dialogos;
  QString razao_, filial_;
};

TEST_F(RelNotFisTeste, SemCaixaListaTodasETotalizaSemCanceladas) {
  TRelNotFis* f = Abrir();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Relatório de Nota Fiscal"));
  const QByteArray texto = Consultar(*f);
  EXPECT_TRUE(f->cbEnt->isChecked() && f->cbSai->isChecked() && f->cbAut->isChecked() && f->cbCan->isChecked());
  CompararComDourado(texto, "fiscal/listings/tests/dados/relnotfis_todas.txt");
  for (const char* numero : {"   101", "   102", "   103", "   104", "   105"}) EXPECT_FALSE(Linha(texto, numero).isEmpty()) << numero;
  EXPECT_TRUE(Linha(texto, "   106").isEmpty());
  // The return's line shows its ICMS, the total takes it off: 18 + 6 - 18 + 1.8.
  EXPECT_EQ(Linha(texto, "   103").mid(94, 7), "  18,00");
  const QByteArray totais = Linha(texto, "Totais:");
  EXPECT_EQ(totais.mid(94, 7), "   7,80") << totais.constData();
  EXPECT_EQ(totais.mid(29, 10), "    180,00") << totais.constData();
  // The cancelled NFC-e is marked and counted.
  EXPECT_EQ(Linha(texto, "   105").mid(52, 1), "S");
  EXPECT_EQ(Linha(texto, "   104").mid(52, 1), "S");
}

TEST_F(RelNotFisTeste, FragmentosDeCfopEModelo) {
  TRelNotFis* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->eCFO->setText("5102,6102");
  f->eMod->setText("55");
  const QByteArray texto = Consultar(*f);
  EXPECT_FALSE(Linha(texto, "   101").isEmpty());
  EXPECT_FALSE(Linha(texto, "   102").isEmpty());
  EXPECT_TRUE(Linha(texto, "   103").isEmpty());
  EXPECT_TRUE(Linha(texto, "   105").isEmpty());
}

TEST_F(RelNotFisTeste, PorcentoDigitadoENaoCoringa) {
  TRelNotFis* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->eCFO->setText("10%");
  dialogos.EsperarMensagem("Não foi encontrado notas fiscais que atendam a filtragem", 1);
  f->BitBtn1->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(RelNotFisTeste, ClienteListaTodasAsFiliaisDaRaiz) {
  TRelNotFis* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->eCodCli->SetText("5");
  const QByteArray texto = Consultar(*f);
  EXPECT_FALSE(Linha(texto, "   101").isEmpty());
  EXPECT_FALSE(Linha(texto, "   102").isEmpty());
  EXPECT_TRUE(Linha(texto, "   103").isEmpty());
}

TEST_F(RelNotFisTeste, TotalNegativoNaoImpresso) {
  Executar("update notfis set can = 1 where c in (1, 2, 5)");
  TRelNotFis* f = Abrir();
  ASSERT_NE(f, nullptr);
  const QByteArray totais = Linha(Consultar(*f), "Totais:");
  EXPECT_EQ(totais.size() < 95 || totais.mid(94, 7).trimmed().isEmpty(), true) << totais.constData();
}

}  // namespace
