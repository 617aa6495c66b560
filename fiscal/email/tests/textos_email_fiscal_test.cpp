// The words of the fiscal e-mail by page, mode and model, and the period of a month.
#include "fiscal/email/textos_email_fiscal.h"

#include <gtest/gtest.h>

namespace {
using email_fiscal::Pagina;

TEST(TextosEmailFiscal, AssuntoCorpoENomeDoPacote) {
  struct Caso {
    Pagina pagina;
    bool manifesto;
    const char* modelo;
    const char* assunto;
    const char* abertura;
    const char* pacote;
  };
  const Caso casos[] = {
      {Pagina::Simples, false, "55", "NF-e 12,15", "Nota Fiscal enviada pelo sistema Zelkor a pedido do usuario ", "NFE"},
      {Pagina::Simples, false, "65", "NFC-e 12,15",
       "Nota Fiscal de Consumidor enviada pelo sistema Zelkor a pedido do usuario ", "NFCE"},
      {Pagina::Simples, false, "01", "NFS-e - RPS 12,15", "Nota Fiscal enviada pelo sistema Zelkor a pedido do usuario ",
       "NFSE"},
      {Pagina::Simples, true, "55", "MDF-e 12,15",
       "Manifesto de Documentos Fiscais Eletrônico enviado pelo sistema Zelkor a pedido do usuario ", "MDFE"},
      {Pagina::Contador, false, "55", "NF-e do mês: 02/2024",
       "Notas fiscais enviadas pelo sistema Zelkor a pedido do usuario ", "NFE"},
      {Pagina::Contador, false, "65", "NFC-e do mês: 02/2024",
       "Notas fiscais de Consumidor enviadas pelo sistema Zelkor a pedido do usuario ", "NFCE"},
      {Pagina::Contador, false, "99", "NFS-e do mês: 02/2024",
       "Notas fiscais enviadas pelo sistema Zelkor a pedido do usuario ", "NFSE"},
      {Pagina::Contador, true, "55", "MDF-e do mês: 02/2024",
       "Manifesto de Documentos Fiscais Eletrônico enviado pelo sistema Zelkor a pedido do usuario ", "MDFE"},
  };
  for (const Caso& c : casos) {
    const email_fiscal::TipoEnvio t{c.pagina, c.manifesto, QString::fromLatin1(c.modelo)};
    SCOPED_TRACE(c.assunto);
    EXPECT_EQ(email_fiscal::Assunto(t, "12,15", "02/2024"), QString::fromUtf8(c.assunto));
    EXPECT_EQ(email_fiscal::AberturaCorpo(t), QString::fromUtf8(c.abertura));
    EXPECT_EQ(email_fiscal::NomeArquivoCompactado(t), QString::fromLatin1(c.pacote));
  }
}

TEST(TextosEmailFiscal, IntervaloDoMes) {
  const std::pair<const char*, const char*> casos[] = {
      {"02/2024", "01/02/2024 a 29/02/2024"}, {"02/2023", "01/02/2023 a 28/02/2023"},
      {"12/2025", "01/12/2025 a 31/12/2025"}, {"13/2024", ""}, {"  /    ", ""}};
  for (const auto& [mes, intervalo] : casos) EXPECT_EQ(email_fiscal::IntervaloDoMes(mes), QString::fromLatin1(intervalo)) << mes;
  QDate a, b;
  ASSERT_TRUE(email_fiscal::LerIntervalo("01/02/2024 a 29/02/2024", a, b));
  EXPECT_EQ(a, QDate(2024, 2, 1));
  EXPECT_EQ(b, QDate(2024, 2, 29));
  EXPECT_FALSE(email_fiscal::LerIntervalo("01/02/2024", a, b));
}
}  // namespace
