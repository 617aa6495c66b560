// test-label: unit
// A legacy table laid with the library and read back: texts in the code
// page with their leading blanks, numbers in plain notation, dates as
// yyyymmdd, empty fields empty; a file that is no table raises.
extern "C" {
#include <paradox.h>
}

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

#include "foundation/ini/cp1252.h"
#include "platform/tabela_paradox.h"

namespace {

QString LegadaTeste(const QTemporaryDir& pasta) {
  const QString arquivo = pasta.filePath("LEGADA.DB");
  pxdoc_t* doc = PX_new();
  auto* f = static_cast<pxfield_t*>(doc->malloc(doc, 3 * sizeof(pxfield_t), "campos"));
  const struct {
    const char* nome;
    char tipo;
    int tamanho;
  } campos[] = {{"m1", pxfAlpha, 12}, {"m4", pxfNumber, 8}, {"m95", pxfDate, 4}};
  for (int i = 0; i < 3; ++i) {
    f[i].px_fname = PX_strdup(doc, campos[i].nome);
    f[i].px_ftype = campos[i].tipo;
    f[i].px_flen = campos[i].tamanho;
    f[i].px_fdc = 0;
  }
  EXPECT_EQ(PX_create_file(doc, f, 3, arquivo.toLocal8Bit().constData(), pxfFileTypNonIndexDB), 0);
  std::vector<char> dados(static_cast<size_t>(doc->px_head->px_recordsize));
  QByteArray texto = Cp1252::CodificarSubstituindo("   7 São");
  PX_put_data_alpha(doc, dados.data(), 12, texto.data());
  PX_put_data_double(doc, dados.data() + 12, 8, 2.25);
  // 15/06/2026 counted in days from 1 January of year 1.
  PX_put_data_long(doc, dados.data() + 20, 4, static_cast<int>(QDate(1, 1, 1).daysTo(QDate(2026, 6, 15)) + 1));
  PX_put_record(doc, dados.data());
  std::fill(dados.begin(), dados.end(), 0);
  PX_put_record(doc, dados.data());
  PX_close(doc);
  PX_delete(doc);
  return arquivo;
}

TEST(TabelaParadox, LeTextosNumerosDatasEVazios) {
  QTemporaryDir pasta;
  const TabelaParadox t = LerTabelaParadox(LegadaTeste(pasta));
  EXPECT_EQ(t.campos, (QStringList{"m1", "m4", "m95"}));
  ASSERT_EQ(t.registros.size(), 2u);
  EXPECT_EQ(t.Valor(0, "M1"), "   7 São");
  EXPECT_EQ(t.Valor(0, "m4"), "2.25");
  EXPECT_EQ(t.Valor(0, "m95"), "20260615");
  EXPECT_EQ(t.registros[1], (QStringList{"", "", ""}));
  EXPECT_EQ(t.Valor(0, "m99"), "");
  EXPECT_EQ(t.Valor(5, "m1"), "");
}

TEST(TabelaParadox, ArquivoQueNaoETabelaLevanta) {
  QTemporaryDir pasta;
  QFile f(pasta.filePath("X.DB"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("não é uma tabela");
  f.close();
  EXPECT_THROW(LerTabelaParadox(f.fileName()), std::runtime_error);
  EXPECT_THROW(LerTabelaParadox(pasta.filePath("FALTA.DB")), std::runtime_error);
}

}  // namespace
