// The NF-e component's document list: adding, loading from XML text, files
// and streams, and the operations run over every document.
#include <QFile>
#include <QIODevice>
#include <QRegularExpression>

#include "nfe/model/configuracoes_nfe.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"

TVAZaNFe& TNotasFiscais::ComponenteExigido(QObject* AOwner) {
  auto* componente = dynamic_cast<TVAZaNFe*>(AOwner);
  if (!componente) throw EVAZaNFeException(QStringLiteral("AOwner deve ser do tipo TVAZaNFe"));
  return *componente;
}

TNotasFiscais::TNotasFiscais(QObject* AOwner) : owner_(ComponenteExigido(AOwner)) {}

TNotasFiscais::~TNotasFiscais() = default;

NotaFiscal& TNotasFiscais::Add() { return *itens_.emplace_back(std::make_unique<NotaFiscal>(owner_)); }

NotaFiscal& TNotasFiscais::Insert(int Index) {
  if (Index < 0 || Index > Count()) throw std::out_of_range("índice fora da lista de notas fiscais");
  return **itens_.insert(itens_.begin() + Index, std::make_unique<NotaFiscal>(owner_));
}

void TNotasFiscais::Delete(int Index) {
  if (Index < 0 || Index >= Count()) throw std::out_of_range("índice fora da lista de notas fiscais");
  itens_.erase(itens_.begin() + Index);
}

void TNotasFiscais::GerarNFe() {
  for (auto& n : itens_) n->GerarXML();
}

void TNotasFiscais::Assinar() {
  for (auto& n : itens_) n->Assinar();
}

void TNotasFiscais::Validar() {
  for (auto& n : itens_) n->Validar();
}

bool TNotasFiscais::VerificarAssinatura(QString& Erros) {
  Erros.clear();
  if (itens_.empty()) {
    Erros = QStringLiteral("Nenhuma ") + owner_.GetNomeModeloDFe() + QStringLiteral(" carregada");
    return false;
  }
  for (auto& n : itens_)
    if (!n->VerificarAssinatura()) Erros += n->ErroValidacao() + QStringLiteral("\r\n");
  return Erros.isEmpty();
}

namespace {
TVAZaDFeDANFeReport& DANFEDaListaNotasFiscais(TVAZaNFe& componente) {
  if (!componente.DANFE()) throw EVAZaNFeException(QStringLiteral("Componente DANFE não associado."));
  return *componente.DANFE();
}
}  // namespace

void TNotasFiscais::Imprimir() { DANFEDaListaNotasFiscais(owner_).ImprimirDANFE(); }
void TNotasFiscais::ImprimirCancelado() { DANFEDaListaNotasFiscais(owner_).ImprimirDANFECancelado(); }
void TNotasFiscais::ImprimirResumido() { DANFEDaListaNotasFiscais(owner_).ImprimirDANFEResumido(); }
void TNotasFiscais::ImprimirPDF() { DANFEDaListaNotasFiscais(owner_).ImprimirDANFEPDF(); }
void TNotasFiscais::ImprimirResumidoPDF() { DANFEDaListaNotasFiscais(owner_).ImprimirDANFEResumidoPDF(); }

// Each authorised document (nfeProc or procNFe) or bare NFe of the text
// becomes one item.
bool TNotasFiscais::LoadFromString(const QString& AXMLString, bool AGerarNFe) {
  QString resto = AXMLString;
  while (resto.contains(QStringLiteral("</NFe>"))) {
    QString fim = QStringLiteral("</NFe>");
    if (resto.contains(QStringLiteral("</nfeProc>")))
      fim = QStringLiteral("</nfeProc>");
    else if (resto.contains(QStringLiteral("</procNFe>")))
      fim = QStringLiteral("</procNFe>");
    const qsizetype corte = resto.indexOf(fim) + fim.size();
    NotaFiscal& nota = Add();
    nota.LerXML(resto.left(corte));
    if (AGerarNFe) nota.GerarXML();
    resto = resto.mid(corte).trimmed();
  }
  return Count() > 0;
}

bool TNotasFiscais::LoadFromFile(const QString& CaminhoArquivo, bool AGerarNFe) {
  QFile arquivo(CaminhoArquivo);
  if (!arquivo.open(QIODevice::ReadOnly))
    throw EArquivo(QStringLiteral("Não foi possível abrir o arquivo ") + CaminhoArquivo, CaminhoArquivo);
  const int antes = Count();
  const bool ok = LoadFromString(QString::fromUtf8(arquivo.readAll()), AGerarNFe);
  if (ok)
    for (int i = antes; i < Count(); ++i) Items(i).NomeArq = CaminhoArquivo;
  return ok;
}

bool TNotasFiscais::LoadFromStream(QIODevice& AStream, bool AGerarNFe) {
  AStream.seek(0);
  return LoadFromString(QString::fromUtf8(AStream.readAll()), AGerarNFe);
}

bool TNotasFiscais::GravarXML(const QString& APathNomeArquivo) {
  const QString nome = QString(APathNomeArquivo).replace(u'\\', u'/');
  const qsizetype barra = nome.lastIndexOf(u'/');
  bool resultado = true;
  for (auto& n : itens_) {
    resultado = n->GravarXML(nome.mid(barra + 1), barra >= 0 ? nome.left(barra + 1) : QString());
    if (!resultado) break;
  }
  return resultado;
}

bool TNotasFiscais::GravarTXT(const QString& APathNomeArquivo) {
  QStringList linhas;
  for (auto& n : itens_) linhas += n->GerarTXT().split(QRegularExpression(QStringLiteral("\r\n|\n")));
  linhas.removeAll(QString());
  if (linhas.isEmpty()) return false;
  linhas.prepend(QStringLiteral("NOTA FISCAL|") + QString::number(Count()));
  const QString arquivo = APathNomeArquivo.isEmpty()
                              ? owner_.Configuracoes().Arquivos().PathSalvar() + QStringLiteral("NFe.TXT")
                              : APathNomeArquivo;
  return owner_.GravarTexto(arquivo, linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}
