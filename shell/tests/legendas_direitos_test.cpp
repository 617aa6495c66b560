// test-label: db
// The rights of a form by their captions in the user register, as the
// start-up seeds them: on a fresh installation and on a database an older
// start left with the raw keys as captions.
#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <algorithm>
#include <QTreeWidget>

#include "foundation/db/tests/qstring_gtest.h"
#include "shell/cadusu.h"
#include "shell/tests/janela_programa.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/menu_teste.h"

namespace {

class LegendasDireitos : public JanelaPrograma {
protected:
  void SetUp() override {
    JanelaPrograma::SetUp();
    modulos->Vendas = true;
  }

  // The lines of the rights list of the form chosen by its key, read from
  // the user register opened from the menu.
  QStringList LinhasDoFormulario(const QString& chave) {
    QStringList linhas;
    DialogosRoteiro dialogos;
    dialogos.EsperarModal("cadUsu", [&](QWidget& w) {
      auto& cadastro = static_cast<TcadUsu&>(w);
      for (QTreeWidgetItem* no : cadastro.tv->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
        if (no->data(0, Qt::UserRole + 1).toString().compare(chave, Qt::CaseInsensitive) == 0) cadastro.tv->setCurrentItem(no);
      for (int i = 0; i < cadastro.clCad->count(); ++i) linhas << cadastro.clCad->item(i)->text();
      return int(mrOk);
    });
    dialogos.EsperarMensagem("Caso tenha alterado alguma permissão", 1);
    QAction* usuarios = AcaoDoMenu(janela, {"Configurações", "Usuários"});
    if (!usuarios) {
      ADD_FAILURE() << "no menu item Configurações > Usuários";
      return linhas;
    }
    usuarios->trigger();
    return linhas;
  }

  // The line of the key, its code left out.
  static QString Linha(const QStringList& linhas, const QString& chave) {
    for (const QString& l : linhas)
      if (l.section(u'|', 0, 0).compare(chave, Qt::CaseInsensitive) == 0) return l.section(u'|', 0, 1);
    return QStringLiteral("(nenhuma linha de %1)").arg(chave);
  }
};

TEST_F(LegendasDireitos, CadastroDeUsuariosMostraOsDireitosPeloTexto) {
  ASSERT_TRUE(Iniciar());
  // The register shows the rights of a user.
  Executar("insert into usuario (cod, usu, log, sen) select 1, 'Ana', 'ana', 'x' "
           "where not exists (select 1 from usuario)");
  const QStringList compra = LinhasDoFormulario("CadPedEnt");
  EXPECT_EQ(Linha(compra, "CadPedEnt.AltComDatAnt"), "CadPedEnt.AltComDatAnt|Alterar Compra com Data Antiga");
  EXPECT_EQ(Linha(compra, "CadPedEnt.InsComDup"), "CadPedEnt.InsComDup|Inserir Compra Duplicada");
  // Cut to the catalogue's 30 characters.
  EXPECT_EQ(Linha(compra, "CadPedEnt.GerFinSemPlaCon"), "CadPedEnt.GerFinSemPlaCon|Gerar Financeiro sem Plano de");
  EXPECT_EQ(Linha(compra, "CadPedEnt.Exc"), "CadPedEnt.Exc|Excluir");
  // Its own line keeps the menu's caption.
  EXPECT_EQ(Linha(compra, "CadPedEnt"), "CadPedEnt|Compras");

  const QStringList clientes = LinhasDoFormulario("CadCli");
  EXPECT_EQ(Linha(clientes, "CadCli.Ins"), "CadCli.Ins|Inserir");
  EXPECT_EQ(Linha(clientes, "CadCli.Alt"), "CadCli.Alt|Alterar");
  EXPECT_EQ(Linha(clientes, "CadCli.Exc"), "CadCli.Exc|Excluir");

  // The sale's rights by what they let one see or do.
  const QStringList vendas = LinhasDoFormulario("CadPedSai");
  EXPECT_EQ(Linha(vendas, "CadPedSai.VisImp"), "CadPedSai.VisImp|Visualizar Impostos");
  EXPECT_EQ(Linha(vendas, "CadPedSai.AltVenPad"), "CadPedSai.AltVenPad|Alterar Vendedor do Cliente");
  EXPECT_EQ(Linha(vendas, "CadPedSai.VisGui"), "CadPedSai.VisGui|Visualizar Guia");
  // No line anywhere shows its raw key as its caption.
  for (const QStringList* lista : {&compra, &clientes, &vendas})
    for (const QString& l : *lista) EXPECT_NE(l.section(u'|', 0, 0), l.section(u'|', 1, 1)) << l.toStdString();
}

// The keys the user register still shows by the key itself, each with why;
// any other key shown so fails until it gets its text.
const struct {
  const char* chave;
  const char* motivo;
} kChavesPelaPropriaChave[] = {
    {"AltNumReg", "nothing checks it and nothing says what it allows"},
    {"ConStaImp", "nothing checks it and nothing says what it allows"},
    {"relCurAbc", "a report this program does not have"},
    {"fAbr", "the database chooser of the start, which no right guards"},
    {"fGetSen", "the login, which no right guards"},
    {"Form1Teste1", "the on-screen keypad other forms open, which no right guards"},
    {"Importar", "the menu item that runs its command reads \"Importar\""},
};

// Keys in order, without regard to case.
QStringList Ordenadas(QStringList chaves) {
  std::sort(chaves.begin(), chaves.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  return chaves;
}

// The catalogue's keys whose caption is still the key.
const QString kSqlPelaPropriaChave =
    QStringLiteral("select string_agg(cad, ',') from cadastro where lower(trim(des)) = lower(trim(cad))");

QStringList ChavesNomeadas() {
  QStringList chaves;
  for (const auto& c : kChavesPelaPropriaChave) chaves << QString::fromUtf8(c.chave);
  return Ordenadas(chaves);
}

// After a real start with sales on no right is listed by its bare key but
// the named ones.
TEST_F(LegendasDireitos, SoAsChavesNomeadasFicamPelaPropriaChave) {
  ASSERT_TRUE(Iniciar());
  EXPECT_EQ(Ordenadas(Texto(kSqlPelaPropriaChave).split(u',', Qt::SkipEmptyParts)), ChavesNomeadas());
}

// The same with every module on (production, invoicing, real estate, the
// hotel...); a form the menu opens reads as the menu names it (an item in a
// submenu followed by the submenus below its area, cut to the catalogue's
// column).
TEST_F(LegendasDireitos, ComTodosOsModulosSoAsChavesNomeadasFicamPelaPropriaChave) {
  // The installation's switches, where the start reads them.
  QFile config(pasta.Arquivo("ini/config.ini"));
  ASSERT_TRUE(config.open(QIODevice::Append));
  QByteArray secao = "[Instalacao.0]\r\n";
  for (const char* m : {"Financeiro", "Vendas", "Producao", "NotaFiscal", "CentroCusto", "PadraoParcela", "EtiCar",
                        "MaoObrPedSai", "TerminalCaixa", "Hotel", "Academia", "Mecanica", "Imobiliaria", "Loteamento",
                        "Empreendimento", "ModContabil", "CadMer_Padrao", "CadMer_Tamanho"})
    secao += QByteArray(m) + "=1\r\n";
  config.write(secao);
  config.close();
  ASSERT_TRUE(Iniciar());
  ASSERT_GT(Contar("select count(*) from cadastro where cad = 'CadResMer'"), 0);   // the production list too
  EXPECT_EQ(Ordenadas(Texto(kSqlPelaPropriaChave).split(u',', Qt::SkipEmptyParts)), ChavesNomeadas());
  const struct {
    const char* chave;
    const char* legenda;
  } textos[] = {
      {"VisValCus", "Visualizar Valor de Custo"},
      {"CadPedSai.CodVenLiv", "Código do Vendedor Livre"},
      {"RelCheEmi", "Cheques Emitidos"},
      {"RelCheDev", "Cheques Devolvidos"},
      {"CadResMer", "Reserva de Mercadoria"},
      {"RelCc", "Movimentação Bancária - Relató"},
      // A form the menu opens through a command or modally: the item's caption.
      {"CadUsu", "Usuários"},
      {"CadTipPag", "Pagamentos - Outros Cadastros"},
      {"RelVenCon", "Vendas por Convênio"},
      // A key a command checks: the caption of the item that runs it.
      {"ReInd", "Verificar Banco de Dados"},
      // A right by what it allows.
      {"CadMer.CalValVenAut", "Calcular Vlr Venda Automático"},
  };
  for (const auto& t : textos)
    EXPECT_EQ(Texto(QStringLiteral("select trim(des) from cadastro where cad = '%1'").arg(QString::fromUtf8(t.chave))),
              QString::fromUtf8(t.legenda))
        << t.chave;
}

// A database an older start seeded with the raw keys gets the captions at
// its next start; a caption someone wrote stays, and no default changes.
TEST_F(LegendasDireitos, ChavesCruasGanhamOTextoNoProximoInicioOTextoDadoFica) {
  const struct {
    const char* chave;
    const char* des;
    const char* esperado;
  } casos[] = {
      {"CadPedEnt.AltComDatAnt", "CadPedEnt.AltComDatAnt", "Alterar Compra com Data Antiga"},
      {"CadCli.Ins", "CadCli.Ins", "Inserir"},
      {"CadDevCom.Des", "cadDevCom.des", "Desbloquear"},
      {"CadReqMat.ReqEstNeg", "", "Inserir com Estoque Negativo"},
      {"CadPedEnt.ExiImp", "Ver os impostos", "Ver os impostos"},
      {"TroEmp", "Outra", "Outra"},
  };
  for (const auto& c : casos)
    Executar(QStringLiteral("insert into cadastro (mod, cad, des, valdef) values ('Outros', '%1', '%2', 0)")
                 .arg(QString::fromUtf8(c.chave), QString::fromUtf8(c.des)));
  ASSERT_TRUE(Iniciar());
  for (const auto& c : casos)
    EXPECT_EQ(Texto(QStringLiteral("select trim(des) || '/' || valdef from cadastro where cad = '%1'").arg(QString::fromUtf8(c.chave))),
              QString::fromUtf8(c.esperado) + "/0")
        << c.chave;
  // The area follows the module lists all the same.
  EXPECT_EQ(Texto("select mod from cadastro where cad = 'CadPedEnt.ExiImp'"), "Comercial");
  // The next start leaves them as they are.
  Encerrar();
  loginsAceitos = 2;
  ASSERT_TRUE(Iniciar());
  for (const auto& c : casos)
    EXPECT_EQ(Texto(QStringLiteral("select trim(des) from cadastro where cad = '%1'").arg(QString::fromUtf8(c.chave))),
              QString::fromUtf8(c.esperado))
        << c.chave;
}
}  // namespace

