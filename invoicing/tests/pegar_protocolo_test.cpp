// test-label: db
// The protocol query of an interrupted send on the invoice form: without
// its archived document the note cannot be asked for and stays as it was.
#include <gtest/gtest.h>

#include "business/sql_meu.h"
#include "invoicing/nfe/arquivo_envio.h"
#include "invoicing/nfe/pegar_protocolo.h"
#include "invoicing/tests/nota_cabecalho_teste.h"

namespace {

class PegarProtocoloForm : public NotaCabecalhoTeste {};

TEST_F(PegarProtocoloForm, SemArquivoAvisaENaoMuda) {
  Nota(1, 10, "sitnfe = 1, imp = 0");
  auto f = Abrir<tCadNotFisNew>();
  ASSERT_FALSE(f->eChaAceNfe->text().isEmpty());
  dialogos.EsperarMensagem(QStringLiteral("XML não encontrado, cancele essa nota e gere outra"), 1);
  PegarProtocolo(*f);
  EXPECT_EQ(dialogos.Pedidos().back().titulo, QStringLiteral("Zelkor"));
  EXPECT_EQ(InteiroEm(ExecutarMeu("select sitnfe from notfis where c = 1"), 0, 0), 1);
}

TEST(ArquivoEnvioNomes, NomeDoArquivoDaChave) {
  EXPECT_EQ(NomeXmlEnvio(QStringLiteral("NFe"), QStringLiteral("123")), QStringLiteral("NFe123-NFe.xml"));
  EXPECT_EQ(NomeXmlEnvio(QStringLiteral("NFCe"), QStringLiteral("9")), QStringLiteral("NFCe9-NFCe.xml"));
  EXPECT_EQ(TextoStatusEnvio(104, 539), QStringLiteral("Estatus do Envio: 104 Status da NFe: 539"));
}

}  // namespace
