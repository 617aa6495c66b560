// test-label: gui
// "Importa do sistema DOS" from the form's menu, on legacy tables laid with
// the same library the import reads them with: the load's answer file
// (fixed bytes), the request line and mark, the CNPJ/CPF question, the
// items left out, and the refusals that leave no answer.
// The library's header declares C functions without a C++ guard.
extern "C" {
#include <paradox.h>
}

#include <QAction>
#include <algorithm>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <variant>

#include "foundation/ini/cp1252.h"
#include "invoicing/tests/nota_cabecalho_teste.h"

namespace {

// A legacy field: alphanumeric of a length, or a number (length 0).
struct CampoDos {
  const char* nome;
  int tamanho;
};
using ValorDos = std::variant<const char*, double>;

void GravarTabelaDos(const QString& arquivo, std::initializer_list<CampoDos> campos,
                     std::initializer_list<std::vector<ValorDos>> registros) {
  pxdoc_t* doc = PX_new();
  auto* f = static_cast<pxfield_t*>(doc->malloc(doc, campos.size() * sizeof(pxfield_t), "campos"));
  int i = 0;
  for (const CampoDos& c : campos) {
    f[i].px_fname = PX_strdup(doc, c.nome);
    f[i].px_ftype = c.tamanho > 0 ? pxfAlpha : pxfNumber;
    f[i].px_flen = c.tamanho > 0 ? c.tamanho : 8;
    f[i].px_fdc = 0;
    ++i;
  }
  ASSERT_EQ(PX_create_file(doc, f, static_cast<int>(campos.size()), arquivo.toLocal8Bit().constData(),
                           pxfFileTypNonIndexDB),
            0);
  std::vector<char> dados(static_cast<size_t>(doc->px_head->px_recordsize));
  for (const auto& registro : registros) {
    std::fill(dados.begin(), dados.end(), 0);
    int deslocamento = 0;
    for (size_t j = 0; j < registro.size(); ++j) {
      const pxfield_t& campo = doc->px_head->px_fields[j];
      if (const char* const* texto = std::get_if<const char*>(&registro[j])) {
        QByteArray bytes = Cp1252::CodificarSubstituindo(QString::fromUtf8(*texto));
        PX_put_data_alpha(doc, dados.data() + deslocamento, campo.px_flen, bytes.data());
      } else {
        PX_put_data_double(doc, dados.data() + deslocamento, campo.px_flen, std::get<double>(registro[j]));
      }
      deslocamento += campo.px_flen;
    }
    PX_put_record(doc, dados.data());
  }
  PX_close(doc);
  PX_delete(doc);
}

struct ChamadaConstrutorDos {
  QString codPed, cfop;
  QByteArray resposta;
  bool impSai = false, impNotEnt = true;
};

class ImportacaoDos : public NotaCabecalhoTeste {
protected:
  void SetUp() override {
    NotaCabecalhoTeste::SetUp();
    if (HasFatalFailure()) return;
    pastaAnterior_ = PastaImpressao;
    PastaImpressao = pasta->Arquivo("impressao");
    const QString legado = pasta->Arquivo("dos");
    ASSERT_TRUE(QDir().mkpath(legado));
    Exec("insert into config (con, val) values ('LocImpNotFis', '" + legado + "')");
    Exec("insert into pais (cod, pai) values (1058, 'Brasil')");
    Exec("insert into cidade (cod, cid, uf, codibg, codpai) values (5, 'São Paulo', 'SP', 3550308, 1058)");
    OpcaoInstalacao("UsaImpSisDos", "1");
    Relogio::DefinirDormir([this](int ms) { esperas_.push_back(ms); });
    anterior_ = FormNotaFiscal::InstalarConstrutorNotaResposta(
        [this](FormNotaFiscal& f, const QString& pastaImp, const QString& codPed, const QString& cfop, const QString&,
               const QString&, const QString&) {
          QFile r(QDir(pastaImp).filePath("Req.res"));
          EXPECT_TRUE(r.open(QIODevice::ReadOnly));
          chamadas_.push_back({codPed, cfop, r.readAll(), f.ImpSai, f.ImpNotEnt});
          r.close();
          r.remove();
          return 0;
        });
    GravarTabelas(legado);
  }
  void TearDown() override {
    FormNotaFiscal::InstalarConstrutorNotaResposta(anterior_);
    Relogio::DefinirDormir({});
    PastaImpressao = pastaAnterior_;
    NotaCabecalhoTeste::TearDown();
  }
  void OpcaoInstalacao(const QString& chave, const QString& valor) {
    TIni(QStringLiteral("\\ini\\config.ini"))
        .WriteString(QStringLiteral("Instalacao.") + QString::number(EmpresaAtual), chave, valor);
  }
  // Load 7 out to store 12; load 123 sold to customer 20 (CNPJ and CPF),
  // 124 to customer 21 (CPF only), 125 to customer 99 (not registered).
  static void GravarTabelas(const QString& pasta) {
    GravarTabelaDos(pasta + "/ROMANEIO.DB", {{"m1", 20}, {"m4", 5}, {"m6", 0}},
                    {{"       707000012", "3", 5.0},
                     {"     12302000020", "1", 0.0},
                     {"     12402000021", "1", 0.0},
                     {"     12502000099", "1", 0.0}});
    GravarTabelaDos(pasta + "/ITEROM.DB", {{"m1", 20}, {"m2", 10}, {"m4", 0}, {"m5", 0}},
                    {{"       707000012", "10", 2.0, 12.5},
                     {"       707000012", "11", 0.0, 9.0},
                     {"       707000012", "12", 3.0, 0.0},
                     {"       707000012", "13", 1.0, 2.25},
                     {"     12302000020", "10", 1.0, 12.5},
                     {"     12402000021", "10", 1.0, 12.5}});
    GravarTabelaDos(pasta + "/PRODUTO.DB",
                    {{"m1", 10}, {"m2", 40}, {"m5", 0}, {"m6", 0}, {"m8", 5}, {"m12", 13}, {"m13", 3}, {"m19", 10}},
                    {{"10", "Camisa Algodão", 8.0, 12.5, "M", "7891234567890", "UN", "61091000"},
                     {"13", "Meia", 1.0, 2.25, "", "", "PR", "61159500"}});
    const std::initializer_list<CampoDos> parte = {{"m1", 6},  {"m2", 40}, {"m3", 40},  {"m4", 9},
                                                   {"m5", 35}, {"m6", 2},  {"m7", 18},  {"m8", 20},
                                                   {"m11", 20}, {"m17", 30}, {"m25", 60}};
    GravarTabelaDos(pasta + "/LOJA.DB", parte,
                    {{"000012", "Loja Centro", "Rua B, 10", "01001-000", "São Paulo", "SP", "11.222.333/0002-62",
                      "110042490114", "1133334444", "Sé", "loja@exemplo.com.br"}});
    GravarTabelaDos(pasta + "/CLIENTE.DB",
                    {{"m15", 6}, {"m1", 6}, {"m2", 40}, {"m3", 40}, {"m4", 9}, {"m5", 35}, {"m6", 2}, {"m7", 18},
                     {"m8", 20}, {"m9", 14}, {"m11", 20}, {"m17", 30}, {"m25", 60}, {"m95", 8}},
                    {{"000020", "20", "Ana", "Rua C", "01002-000", "São Paulo", "SP", "12.345.678/0001-95", "123",
                      "123.456.789-09", "", "Centro", "", "20240131"},
                     {"000021", "21", "Bia", "Rua D", "01003-000", "São Paulo", "SP", "", "456", "987.654.321-00",
                      "", "Centro", "", "20230102"}});
  }
  // The dialog as a person fills it, then "&Confirmar".
  void Dialogo(const QString& tipo, const QString& carga, const QString& cfop) {
    dialogos.EsperarModal("fCliFor", [=](QWidget& w) {
      w.findChild<QComboBox*>("cbTipMovImpDos")->setCurrentText(tipo);
      w.findChild<QLineEdit*>("eCodPedSai2")->setText(carga);
      w.findChild<QLineEdit*>("eCodCfo2")->setText(cfop);
      return 1;
    });
  }
  QString Resposta() const { return QDir(PastaImpressao).filePath("Req.res"); }
  QString Campo(const char* linha, const char* chave) const {
    for (const QByteArray& l : chamadas_.at(0).resposta.split('\n'))
      if (l.startsWith(linha))
        for (const QByteArray& item : l.split('\t'))
          if (item.contains(QByteArray(chave) + '='))
            return Cp1252::Decodificar(item.mid(item.indexOf(QByteArray(chave) + '=') + int(strlen(chave)) + 1));
    return "?";
  }

  QString pastaAnterior_;
  FormNotaFiscal::ConstrutorNotaResposta anterior_;
  std::vector<int> esperas_;
  std::vector<ChamadaConstrutorDos> chamadas_;
};

TEST_F(ImportacaoDos, SaidaPorTransferenciaDaLojaGravaARespostaFixa) {
  auto f = Abrir<tCadNotFisNew>();
  ASSERT_TRUE(f->ImportadosistemaDOS1->isVisible());
  Dialogo("Saída por transf.", "7", "5102");
  f->ImportadosistemaDOS1->trigger();
  EXPECT_EQ(f->Cha, "       707");
  ASSERT_EQ(chamadas_.size(), 1u);
  EXPECT_EQ(chamadas_[0].codPed, "$       707");
  EXPECT_EQ(chamadas_[0].cfop, "5102");
  EXPECT_TRUE(chamadas_[0].impSai);
  EXPECT_FALSE(chamadas_[0].impNotEnt);
  QFile dourado(PastaTeste::Fontes() + "/invoicing/tests/dados/resposta_dos_loja.res");
  ASSERT_TRUE(dourado.open(QIODevice::ReadOnly));
  EXPECT_EQ(chamadas_[0].resposta, dourado.readAll());
  // No request for the monitor: it would answer over the load's answer.
  EXPECT_FALSE(QFile::exists(QDir(PastaImpressao).filePath("Req.prn")));
  EXPECT_FALSE(QFile::exists(QDir(PastaImpressao).filePath("Req.tmp")));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ImportacaoDos, ClienteComCnpjECpfPergunta) {
  struct Caso {
    const char* carga;
    int resposta;   // 0: no question
    const char* cgc;
    const char* ins;
  } casos[] = {
      {"123", 1, "12.345.678/0001-95", "123"},
      {"123", 2, "123.456.789-09", ""},
      {"124", 0, "987.654.321-00", ""},
  };
  auto f = Abrir<tCadNotFisNew>();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.carga) + " " + std::to_string(c.resposta));
    chamadas_.clear();
    Dialogo("Venda", c.carga, "5102");
    if (c.resposta) dialogos.EsperarMensagem("Deseja emitir por", c.resposta);
    f->ImportadosistemaDOS1->trigger();
    ASSERT_EQ(chamadas_.size(), 1u);
    EXPECT_EQ(chamadas_[0].codPed, "     " + QString::fromLatin1(c.carga) + "02");
    EXPECT_EQ(Campo("cliente=", "Cgc"), c.cgc);
    EXPECT_EQ(Campo("cliente=", "Ins"), c.ins);
  }
  EXPECT_EQ(Campo("cliente=", "DatCad"), "02/01/2023");
  for (const auto& pedido : dialogos.Pedidos())
    if (pedido.texto.contains("Deseja emitir por")) {
      EXPECT_EQ(pedido.legendas, (QStringList{"CNPJ", "CPF"}));
    }
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ImportacaoDos, ClienteAusenteNaoDeixaResposta) {
  auto f = Abrir<tCadNotFisNew>();
  Dialogo("Venda", "125", "5102");
  dialogos.EsperarMensagem("o cadastro do cliente não foi encontrado no sistema em DOS.", 1)
      .EsperarMensagem("O servidor não retornou resposta", 1);
  f->ImportadosistemaDOS1->trigger();
  EXPECT_TRUE(chamadas_.empty());
  EXPECT_EQ(esperas_, std::vector<int>(90, 1000));
  EXPECT_FALSE(QFile::exists(Resposta()));
  EXPECT_FALSE(QFile::exists(QDir(PastaImpressao).filePath("Req.tmp")));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ImportacaoDos, CargaAusenteECfopDesconhecido) {
  auto f = Abrir<tCadNotFisNew>();
  Dialogo("Venda", "8", "5102");
  dialogos.EsperarMensagem("o romaneio        802 não foi encontrado", 1)
      .EsperarMensagem("O servidor não retornou resposta", 1);
  f->ImportadosistemaDOS1->trigger();
  Dialogo("Venda", "7", "5999");
  dialogos.EsperarMensagem("CFOp não cadastrado ou não encontrado", 1);
  f->ImportadosistemaDOS1->trigger();
  EXPECT_EQ(f->Cha, "");
  EXPECT_TRUE(chamadas_.empty());
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
