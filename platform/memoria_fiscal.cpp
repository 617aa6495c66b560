#include "platform/memoria_fiscal.h"

#include <QLibrary>

#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"

namespace {
// The library's export names: its interface, not ours.
constexpr const char* kExportacaoRegistrosTipoE = "BemaGeraRegistrosTipoE";
constexpr const char* kExportacaoTextoPorCoo = "BemaGeraTxtPorCOO";

using TextoMemoriaFiscal = const char16_t*;
using FuncaoRegistrosTipoE = int (*)(TextoMemoriaFiscal, TextoMemoriaFiscal, TextoMemoriaFiscal, TextoMemoriaFiscal,
                                     TextoMemoriaFiscal, TextoMemoriaFiscal, TextoMemoriaFiscal, TextoMemoriaFiscal,
                                     TextoMemoriaFiscal, TextoMemoriaFiscal, TextoMemoriaFiscal, TextoMemoriaFiscal,
                                     TextoMemoriaFiscal, TextoMemoriaFiscal, TextoMemoriaFiscal, TextoMemoriaFiscal,
                                     TextoMemoriaFiscal, TextoMemoriaFiscal, TextoMemoriaFiscal, TextoMemoriaFiscal,
                                     TextoMemoriaFiscal);
using FuncaoTextoPorCoo = int (*)(TextoMemoriaFiscal, TextoMemoriaFiscal, std::int32_t, std::int32_t, std::int32_t);

// The library takes zero-terminated 16-bit texts, an empty text as null.
TextoMemoriaFiscal TextoParaMemoriaFiscal(const QString& texto) {
  return texto.isEmpty() ? nullptr : reinterpret_cast<TextoMemoriaFiscal>(texto.utf16());
}

QString ArquivoMemoriaFiscalConfigurado(const char* chave) {
  return LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("MemoriaFiscal"), QString::fromLatin1(chave));
}
}  // namespace

TBibliotecaMemoriaFiscal::TBibliotecaMemoriaFiscal()
    : TBibliotecaMemoriaFiscal(ArquivoMemoriaFiscalConfigurado("Biblioteca1"),
                               ArquivoMemoriaFiscalConfigurado("Biblioteca2")) {}

TBibliotecaMemoriaFiscal::TBibliotecaMemoriaFiscal(const QString& arquivo1, const QString& arquivo2)
    : arquivos_{arquivo1.trimmed(), arquivo2.trimmed()} {
  Carregar(arquivos_[0]);
}

TBibliotecaMemoriaFiscal::~TBibliotecaMemoriaFiscal() { Liberar(); }

void TBibliotecaMemoriaFiscal::Carregar(const QString& arquivo) {
  carregada_ = false;
  if (arquivo.isEmpty()) return;
  biblioteca_ = std::make_unique<QLibrary>(arquivo);
  carregada_ = biblioteca_->load();
  if (!carregada_) biblioteca_.reset();
}

void TBibliotecaMemoriaFiscal::Liberar() {
  if (!carregada_) return;
  registrosTipoE_ = nullptr;
  textoPorCoo_ = nullptr;
  carregada_ = false;
  if (!biblioteca_->unload()) ExibirMensagem(QString(), biblioteca_->errorString(), 0, 1);
  biblioteca_.reset();
}

// The family the caller chose is the one loaded before each operation.
bool TBibliotecaMemoriaFiscal::EscolherArquivo() {
  if (SegundaFamilia != segundaCarregada_) {
    Liberar();
    Carregar(arquivos_[SegundaFamilia ? 1 : 0]);
    segundaCarregada_ = SegundaFamilia;
  }
  return carregada_;
}

// Each export is looked up once per loaded file.
void* TBibliotecaMemoriaFiscal::Resolver(void*& ponteiro, const char* exportacao) {
  if (!EscolherArquivo()) return nullptr;
  if (!ponteiro) ponteiro = reinterpret_cast<void*>(biblioteca_->resolve(exportacao));
  return ponteiro;
}

int TBibliotecaMemoriaFiscal::GerarRegistrosTipoE(const RegistrosTipoE& r) {
  auto funcao = reinterpret_cast<FuncaoRegistrosTipoE>(Resolver(registrosTipoE_, kExportacaoRegistrosTipoE));
  if (!funcao) return -1;
  const auto t = TextoParaMemoriaFiscal;
  return funcao(t(r.MemFileName), t(r.ReportFileName), t(r.DataInicial), t(r.DataFinal), t(r.RazaoSocial),
                t(r.Endereco), t(r.Modelo), t(r.Cmd), t(r.CRZ), t(r.CRO), t(r.COO), t(r.GNF), t(r.CCF), t(r.CVC),
                t(r.CBP), t(r.GRG), t(r.CMV), t(r.CFD), t(r.GT), t(r.NECF), t(r.BP));
}

int TBibliotecaMemoriaFiscal::GerarTextoPorCoo(const QString& mfdFileName, const QString& txtFileName, int usuario,
                                               int cooInicial, int cooFinal) {
  auto funcao = reinterpret_cast<FuncaoTextoPorCoo>(Resolver(textoPorCoo_, kExportacaoTextoPorCoo));
  if (!funcao) return -1;
  return funcao(TextoParaMemoriaFiscal(mfdFileName), TextoParaMemoriaFiscal(txtFileName), usuario, cooInicial,
                cooFinal);
}

TBibliotecaMemoriaFiscal& BibliotecaMemoriaFiscal() {
  static TBibliotecaMemoriaFiscal instancia;
  return instancia;
}

namespace {
MemoriaFiscal*& MemoriaFiscalInstalada() {
  static MemoriaFiscal* m = nullptr;
  return m;
}
}  // namespace

MemoriaFiscal& MemoriaFiscalEmUso() {
  MemoriaFiscal* m = MemoriaFiscalInstalada();
  return m ? *m : BibliotecaMemoriaFiscal();
}

MemoriaFiscal* InstalarMemoriaFiscal(MemoriaFiscal* m) {
  MemoriaFiscal* anterior = MemoriaFiscalInstalada();
  MemoriaFiscalInstalada() = m;
  return anterior;
}
