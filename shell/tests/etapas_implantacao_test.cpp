// test-label: net
// The implementation checklist: docked in the start panel by the start-up
// step, stages added, removed and ticked, each tick mailed to the maker's
// support address through the SMTP fake, and the end of the implementation.
#include "shell/cclinov.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

#include "foundation/erros.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/ini/perfil.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "platform/curl_transferencias.h"
#include "shell/etapas_inicio.h"
#include "shell/painel_inicial.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/rede/smtp_falso.h"

namespace {
class EtapasImplantacaoTeste : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    RegistrarFormulario<TcadCliNov>();
    InstalarEtapaImplantacao();
  }
  void SetUp() override {
    anterior_ = InstalarTransferencias(&curl_);
    modulos_->cgc = "12.345.678/0001-90";
    modulos_->Fantasia = "Loja Modelo";
    janela_.setCentralWidget(new QMdiArea);
    janela_.resize(1000, 700);
    CriarPainelInicial(janela_);
  }
  void TearDown() override {
    for (TForm* f : FormulariosDaAplicacao()) delete f;
    InstalarTransferencias(anterior_);
  }
  void Servicos(int porta) {
    TIni ini("\\ini\\servicos.ini", ModoArquivo::Restrito);
    ini.WriteString("Suporte", "Servidor", "127.0.0.1");
    ini.WriteString("Suporte", "Porta", QString::number(porta));
    ini.WriteString("Suporte", "Usuario", "relay@norvel.com.br");
    ini.WriteString("Suporte", "Senha", "senha-relay");
    ini.WriteString("Suporte", "Endereco", "suporte@norvel.com.br");
  }
  void Etapas(const QByteArray& texto) {
    QFile f(pasta_.Arquivo("ini/Etapas.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
  }
  void Iniciar() { ExecutarEtapa(EtapasInicioAtuais().EtapasImplantacao, janela_); }
  QListWidget* Lista() const { return janela_.findChild<QListWidget*>("clEtapas"); }
  QPushButton* Concluir() const { return janela_.findChild<QPushButton*>("bConcluir"); }
  QListWidgetItem* Etapa(const QString& nome) const {
    const auto itens = Lista()->findItems(nome, Qt::MatchExactly);
    return itens.isEmpty() ? nullptr : itens.first();
  }
  QString LerEtapa(const QString& secao, const QString& chave) const {
    return TPerfil("\\ini\\Etapas.ini").ReadString(secao, chave, "ausente");
  }

  PastaTeste pasta_;
  ModulosTeste modulos_;
  TransferenciasCurl curl_;
  TransferenciasInternet* anterior_ = nullptr;
  QMainWindow janela_;
};
}  // namespace

TEST_F(EtapasImplantacaoTeste, AcopladaNoPainelComAsEtapasEMarcas) {
  Etapas("[Geral]\r\n[Etapa]\r\nCadastro de clientes=1\r\nVendas=0\r\nFinanceiro=talvez\r\n");
  Iniciar();
  QWidget* painel = janela_.findChild<QWidget*>("pImaAux");
  ASSERT_NE(painel, nullptr);
  EXPECT_EQ(painel->parentWidget(), PainelInicial(janela_));
  EXPECT_EQ(painel->x(), 187);
  EXPECT_EQ(painel->y(), QGuiApplication::primaryScreen()->size().height() - painel->height() - 100);
  ASSERT_EQ(Lista()->count(), 3);
  EXPECT_EQ(Etapa("Cadastro de clientes")->checkState(), Qt::Checked);
  EXPECT_EQ(Etapa("Vendas")->checkState(), Qt::Unchecked);
  EXPECT_EQ(Etapa("Financeiro")->checkState(), Qt::Checked);   // unreadable: ticked
  EXPECT_TRUE(Concluir()->isHidden());
}

TEST_F(EtapasImplantacaoTeste, SemArquivoOuConcluidaNadaAparece) {
  Iniciar();
  EXPECT_EQ(janela_.findChild<QWidget*>("pImaAux"), nullptr);
  Etapas("[Geral]\r\nConcluido=1\r\n[Etapa]\r\nVendas=0\r\n");
  Iniciar();
  EXPECT_EQ(janela_.findChild<QWidget*>("pImaAux"), nullptr);
}

TEST_F(EtapasImplantacaoTeste, MarcarEnviaOArquivoDaEtapaEApaga) {
  SmtpFalso smtp("relay@norvel.com.br", "senha-relay");
  Servicos(smtp.Porta());
  Etapas("[Geral]\r\nConcluido=0\r\n[Etapa]\r\nVendas=0\r\n");
  Iniciar();
  DialogosRoteiro dialogos;
  dialogos.EsperarValor("Concluimos: ", 1, "treinamento feito").EsperarValor("Concluimos: ", 1, "de novo");
  Etapa("Vendas")->setCheckState(Qt::Checked);
  ASSERT_EQ(smtp.Recebidas(), 1);
  const QJsonObject m = smtp.Mensagem(1);
  EXPECT_EQ(m["assunto"].toString(), "Realização de Treinamento");
  EXPECT_EQ(m["corpo"].toString().trimmed(), "Etapa Concluida");
  EXPECT_EQ(m["para"].toArray(), QJsonArray({"suporte@norvel.com.br"}));
  EXPECT_EQ(m["anexos"].toArray(), QJsonArray({"EtapaConcluida.ini"}));
  const QString anexo = QString::fromUtf8(smtp.Anexo(1, 1));
  EXPECT_TRUE(anexo.contains("Etapa=Vendas: treinamento feito"));
  EXPECT_TRUE(anexo.contains("cgc=12.345.678/0001-90"));
  EXPECT_FALSE(QFile::exists(pasta_.Arquivo("ini/EtapaConcluida.ini")));
  EXPECT_EQ(LerEtapa("Etapa", "Vendas"), "1");
  EXPECT_FALSE(Concluir()->isHidden());

  // Unticking sends nothing; ticking again sends a second report.
  Etapa("Vendas")->setCheckState(Qt::Unchecked);
  EXPECT_EQ(LerEtapa("Etapa", "Vendas"), "0");
  EXPECT_TRUE(Concluir()->isHidden());
  Etapa("Vendas")->setCheckState(Qt::Checked);
  EXPECT_EQ(smtp.Recebidas(), 2);
}

TEST_F(EtapasImplantacaoTeste, EmailQueFalhaChegaAoTratadorEAMarcaFica) {
  SmtpFalso smtp("relay@norvel.com.br", "outra-senha");
  Servicos(smtp.Porta());
  Etapas("[Etapa]\r\nVendas=0\r\n");
  Iniciar();
  DialogosRoteiro dialogos;
  dialogos.EsperarValor("Concluimos: ", 1, "feito");
  auto* formulario = qobject_cast<TcadCliNov*>(FormulariosDaAplicacao().front());
  ASSERT_NE(formulario, nullptr);
  QListWidgetItem* vendas = Etapa("Vendas");
  {
    const QSignalBlocker bloqueio(Lista());
    vendas->setCheckState(Qt::Checked);
  }
  EXPECT_THROW(formulario->clEtapasClickCheck(vendas), EInternet);
  EXPECT_EQ(LerEtapa("Etapa", "Vendas"), "1");
  EXPECT_FALSE(QFile::exists(pasta_.Arquivo("ini/EtapaConcluida.ini")));
  EXPECT_FALSE(Concluir()->isHidden());
}

TEST_F(EtapasImplantacaoTeste, InserirExcluirAUltimaEConcluir) {
  SmtpFalso smtp("relay@norvel.com.br", "senha-relay");
  Servicos(smtp.Porta());
  Etapas("[Geral]\r\n[Etapa]\r\nÚnica=0\r\n");
  Iniciar();
  DialogosRoteiro dialogos;
  dialogos.EsperarValor("Nome Etapa: ", 1, "Estoque").EsperarValor("Nome Etapa: ", 2);
  janela_.findChild<QPushButton*>("bInserir")->click();
  EXPECT_EQ(LerEtapa("Etapa", "Estoque"), "0");
  ASSERT_EQ(Lista()->count(), 2);

  dialogos.EsperarMensagem("Deseja excluir a etapa: Única", 1).EsperarMensagem("Deseja excluir a etapa: Estoque", 1);
  for (const char* nome : {"Única", "Estoque"}) {
    Lista()->setCurrentItem(Etapa(nome));
    janela_.findChild<QPushButton*>("bExcluir")->click();
  }
  EXPECT_EQ(Lista()->count(), 0);
  EXPECT_EQ(LerEtapa("Etapa", "Única"), "ausente");
  ASSERT_FALSE(Concluir()->isHidden());   // an empty list counts as all ticked

  Concluir()->click();
  ASSERT_EQ(smtp.Recebidas(), 1);
  EXPECT_EQ(smtp.Mensagem(1)["assunto"].toString(), "Implantacao Concluida");
  EXPECT_EQ(smtp.Mensagem(1)["anexos"].toArray(), QJsonArray({"ImplantacaoConcluida.ini"}));
  EXPECT_TRUE(QString::fromUtf8(smtp.Anexo(1, 1)).contains("cgc=12.345.678/0001-90"));
  EXPECT_TRUE(janela_.findChild<QWidget*>("pImaAux")->isHidden());
  EXPECT_EQ(LerEtapa("Geral", "Concluido"), "1");
  EXPECT_FALSE(QFile::exists(pasta_.Arquivo("ini/ImplantacaoConcluida.ini")));
}
