// test-label: db
// The wizard reached as a user reaches it: a register form's "Relatórios"
// menu lists the form's saved reports and prints one through the real
// wizard; "Avançado" opens the wizard itself.
#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QUrl>

#include "foundation/ini/perfil.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "reports/engine/arel_form.h"
#include "reports/engine/registro.h"
#include "testsupport/banco_cadastro_teste.h"
#include "testsupport/cadastro_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {

class AbridorMenuAssistente : public QObject {
  Q_OBJECT
public:
  QList<QUrl> urls;
public slots:
  void Abrir(const QUrl& url) { urls << url; }
};

class MenuAssistente : public BancoCadastroTeste {
protected:
  void SetUp() override {
    BancoCadastroTeste::SetUp();
    if (HasFatalFailure()) return;
    conexao->ExecSQL("insert into cadteste (nom, cid, ativo) values ('Ana', 'Recife', 1), ('Bruno', 'Natal', 0)");
    RegistrarFormulariosRelatorios();
    TPerfil dicionario("\\ini\\tabelas.ini");
    dicionario.WriteString("cadteste.campos", "cod", "integer");
    dicionario.WriteString("cadteste.campos", "nom", "char(40)");
    Pg.gNomeComputador = "ESTACAO1";
    QFile f(pasta->Arquivo("ini/cadTeste.rel"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[Nomes]\r\nComentario=Os nomes\r\nSelect=CADTESTE.NOM\r\nDisplayLabel=\r\nSize=\r\nDisplayFormat=\r\n"
            "Order=\"CADTESTE\".\"cod\"\r\nOndeImprimir.ESTACAO1=0\r\neArq.ESTACAO1=\\saida.txt\r\n"
            "NumColArq.ESTACAO1=40\r\nNumLinArq.ESTACAO1=30\r\nEjectFinal.ESTACAO1=0\r\n");
    f.close();
    QDesktopServices::setUrlHandler("file", &abridor, "Abrir");
  }
  void TearDown() override {
    QDesktopServices::unsetUrlHandler("file");
    BancoCadastroTeste::TearDown();
  }

  DialogosRoteiro dialogos;
  AbridorMenuAssistente abridor;
};

TEST_F(MenuAssistente, RelatorioSalvoNoMenuImprimeNoArquivo) {
  tcadTeste f;
  QAction* nomes = f.findChild<QAction*>("a0");
  ASSERT_NE(nomes, nullptr);
  EXPECT_EQ(nomes->text(), "Nomes");
  dialogos.EsperarModal("ParametrosImpressao", [](QWidget&) { return static_cast<int>(mrOk); });
  nomes->trigger();
  QFile saida(pasta->Arquivo("saida.txt"));
  ASSERT_TRUE(saida.open(QIODevice::ReadOnly));
  const QByteArray texto = saida.readAll();
  EXPECT_TRUE(texto.contains("Ana")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("Bruno"));
  EXPECT_LT(texto.indexOf("Ana"), texto.indexOf("Bruno"));
  ASSERT_EQ(abridor.urls.size(), 1);
  EXPECT_EQ(abridor.urls[0].toLocalFile(), pasta->Arquivo("saida.txt"));
}

TEST_F(MenuAssistente, AvancadoAbreOAssistenteComOsRelatoriosDoFormulario) {
  tcadTeste f;
  QStringList relatorios;
  dialogos.EsperarModal("AssRel", [&relatorios](QWidget& w) {
    auto* a = qobject_cast<TAssRel*>(&w);
    if (a)
      for (int i = 0; i < a->lbRel->count(); ++i) relatorios << a->lbRel->item(i)->text();
    return static_cast<int>(mrCancel);
  });
  f.Avanado1->trigger();
  EXPECT_EQ(relatorios, QStringList{"Nomes"});
}

}  // namespace

#include "arel_menu_test.moc"
