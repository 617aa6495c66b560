// test-label: gui
// The status window of the NF-e component: the text of each step, a later
// step keeping the last text, idle hiding it; and the outcome table of the
// protocol query of an interrupted send.
#include <gtest/gtest.h>

#include <QLabel>

#include "foundation/db/tests/qstring_gtest.h"
#include "invoicing/nfe/pegar_protocolo.h"
#include "invoicing/nfe/status_componente.h"
#include "nfe/services/componente_nfe.h"

namespace {

TEST(StatusComponenteNFe, TextoPorEtapaEOcioEsconde) {
  TVAZaNFe componente;
  LigarStatusComponente(componente);
  const struct {
    TStatusVAZaNFe status;
    const char* texto;
  } etapas[] = {
      {TStatusVAZaNFe::stNFeStatusServico, "Verificando Status do servico..."},
      {TStatusVAZaNFe::stNFeRecepcao, "Enviando dados da NFe..."},
      {TStatusVAZaNFe::stNFeRetRecepcao, "Recebendo dados da NFe..."},
      {TStatusVAZaNFe::stNFeConsulta, "Consultando NFe..."},
      {TStatusVAZaNFe::stNFeCancelamento, "Enviando cancelamento de NFe..."},
      {TStatusVAZaNFe::stNFeInutilizacao, "Enviando pedido de Inutilização..."},
      {TStatusVAZaNFe::stNFeRecibo, "Consultando Recibo de Lote..."},
      {TStatusVAZaNFe::stNFeCadastro, "Consultando Cadastro..."},
      {TStatusVAZaNFe::stNFeEmail, "Enviando Email..."},
      {TStatusVAZaNFe::stNFeCCe, "Enviando Email..."},      // a later step keeps the last text
      {TStatusVAZaNFe::stDistDFeInt, "Enviando Email..."},
  };
  for (const auto& e : etapas) {
    componente.SetStatus(e.status);
    ASSERT_NE(frmStatus(), nullptr);
    EXPECT_TRUE(frmStatus()->isVisible()) << e.texto;
    EXPECT_EQ(frmStatus()->lblStatus->text(), QString::fromUtf8(e.texto));
  }
  EXPECT_EQ(frmStatus()->size(), QSize(481, 45));
  EXPECT_NE(frmStatus()->findChild<QLabel*>(QStringLiteral("lblTitulo")), nullptr);
  EXPECT_EQ(frmStatus()->findChild<QLabel*>(QStringLiteral("lblTitulo"))->text(),
            QStringLiteral("Status do componente Zel.Kor"));
  componente.SetStatus(TStatusVAZaNFe::stIdle);
  EXPECT_FALSE(frmStatus()->isVisible());
}

TEST(StatusComponenteNFe, DesfechoDaConsultaDeProtocolo) {
  using D = DesfechoProtocolo;
  const struct {
    int cStat;
    D desfecho;
  } casos[] = {{100, D::Autorizada}, {150, D::Autorizada}, {110, D::Denegada},  {301, D::Denegada},
               {302, D::Denegada},   {303, D::Denegada},   {999, D::Digitacao}, {217, D::Falha},
               {539, D::Falha},      {101, D::Inalterada}, {151, D::Inalterada}, {155, D::Inalterada},
               {0, D::Inalterada},   {135, D::Inalterada}, {200, D::Inalterada}, {201, D::Falha}};
  for (const auto& c : casos) EXPECT_EQ(DesfechoConsultaProtocolo(c.cStat), c.desfecho) << c.cStat;
}

}  // namespace
