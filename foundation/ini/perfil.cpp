#include "foundation/ini/perfil.h"

#include <QFile>
#include <QSet>
#include <sys/stat.h>

#include "foundation/erros.h"
#include "foundation/ini/armazem_ini.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/falha_gravacao.h"
#include "foundation/ini/formato_ini.h"

namespace {

// What tells that a file changed on disk: every save is a new file (a
// rename), so the inode changes even when size and time do not.
struct Assinatura {
  bool existe = false;
  dev_t dispositivo = 0;
  ino_t inode = 0;
  off_t tamanho = 0;
  timespec modificado{};

  bool operator==(const Assinatura& o) const {
    return existe == o.existe && dispositivo == o.dispositivo && inode == o.inode &&
           tamanho == o.tamanho && modificado.tv_sec == o.modificado.tv_sec &&
           modificado.tv_nsec == o.modificado.tv_nsec;
  }
};

Assinatura LerAssinatura(const QString& caminho) {
  struct stat st {};
  Assinatura a;
  if (::stat(QFile::encodeName(caminho).constData(), &st) != 0) return a;
  a.existe = true;
  a.dispositivo = st.st_dev;
  a.inode = st.st_ino;
  a.tamanho = st.st_size;
  a.modificado = st.st_mtim;
  return a;
}

// The key lines of every block of the section, in file order.
std::vector<ArmazemIni::Pos> LinhasDaSecao(const ArmazemIni& doc, const QString& secao) {
  std::vector<ArmazemIni::Pos> saida;
  for (ArmazemIni::Pos h : doc.Cabecalhos(secao)) {
    const ArmazemIni::Pos fim = doc.FimDoBloco(h);
    for (ArmazemIni::Pos p = std::next(h); p != fim; ++p)
      if (p->tipo == LinhaIni::Tipo::Chave) saida.push_back(p);
  }
  return saida;
}

}  // namespace

struct TPerfil::Estado {
  ArmazemIni doc{true};
  CodificacaoIni codificacao = CodificacaoIni::Ansi;
  QString caminho;   // resolved; resolved again while the file does not exist
  Assinatura assinatura;
  bool carregado = false;
  bool leituraFalhou = false;
  bool lote = false;
  bool pendente = false;
};

TPerfil::TPerfil(const QString& FileName, ModoArquivo modo)
    : arquivo_(FileName), modo_(modo), e_(std::make_unique<Estado>()) {}

TPerfil::~TPerfil() {
  if (e_->lote) GravarNaLiberacao([this] { ConcluirLote(); }, arquivo_);
}

void TPerfil::Atualizar() const {
  Estado& e = *e_;
  if (e.lote && e.carregado) return;  // the batch works on its own copy
  Assinatura a = e.carregado ? LerAssinatura(e.caminho) : Assinatura{};
  if (!a.existe) {
    e.caminho = ResolverCaminho(arquivo_);
    a = LerAssinatura(e.caminho);
  }
  if (e.carregado && a == e.assinatura) return;

  QByteArray bytes;
  const LeituraIni r = LerArquivoIni(e.caminho, bytes);
  TextoIni texto;
  if (r == LeituraIni::Lido) texto = DecodificarIni(bytes);
  e.doc.Carregar(texto.linhas);
  e.codificacao = texto.codificacao;
  e.leituraFalhou = r == LeituraIni::Falhou;
  e.assinatura = a;
  e.carregado = true;
}

void TPerfil::ExigirLeitura() const {
  if (e_->leituraFalhou)
    throw EArquivo(QStringLiteral("Não foi possível ler o arquivo ") + e_->caminho +
                       QStringLiteral("; nada foi gravado"),
                   e_->caminho);
}

void TPerfil::Salvar() {
  Estado& e = *e_;
  if (e.lote) {
    e.pendente = true;
    return;
  }
  GravarArquivoIni(e.caminho, CodificarIni(e.doc.Linhas(), e.codificacao), modo_);
  e.assinatura = LerAssinatura(e.caminho);
}

QString TPerfil::ReadString(const QString& Section, const QString& Ident, const QString& Default) const {
  Atualizar();
  const ArmazemIni::Pos p = e_->doc.Procurar(Section, Ident);
  return p == e_->doc.Fim() ? Default : p->Valor().trimmed();
}

int TPerfil::ReadInteger(const QString& Section, const QString& Ident, int Default) const {
  const QString valor = ReadString(Section, Ident);
  bool ok = false;
  const int n = valor.toInt(&ok, 10);
  return ok ? n : Default;
}

bool TPerfil::ReadBool(const QString& Section, const QString& Ident, bool Default) const {
  return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

QStringList TPerfil::ReadSection(const QString& Section) const {
  Atualizar();
  QStringList saida;
  for (const ArmazemIni::Pos& p : LinhasDaSecao(e_->doc, Section)) saida.append(p->Chave(true));
  return saida;
}

QStringList TPerfil::ReadSectionValues(const QString& Section) const {
  Atualizar();
  QStringList saida;
  for (const ArmazemIni::Pos& p : LinhasDaSecao(e_->doc, Section))
    saida.append(p->Chave(true) + QLatin1Char('=') + p->Valor().trimmed());
  return saida;
}

QStringList TPerfil::ReadSections() const {
  Atualizar();
  QStringList saida;
  QSet<QString> vistas;
  for (ArmazemIni::Pos p = e_->doc.Inicio(); p != e_->doc.Fim(); ++p) {
    if (p->tipo != LinhaIni::Tipo::Cabecalho) continue;
    const QString chave = p->secao.toCaseFolded();
    if (vistas.contains(chave)) continue;
    vistas.insert(chave);
    saida.append(p->secao);
  }
  return saida;
}

bool TPerfil::SectionExists(const QString& Section) const {
  Atualizar();
  return e_->doc.Cabecalho(Section) != e_->doc.Fim();
}

bool TPerfil::ValueExists(const QString& Section, const QString& Ident) const {
  Atualizar();
  return e_->doc.Procurar(Section, Ident) != e_->doc.Fim();
}

void TPerfil::WriteString(const QString& Section, const QString& Ident, const QString& Value) {
  Atualizar();
  ExigirLeitura();
  ArmazemIni& doc = e_->doc;
  const QString linha = Ident + QLatin1Char('=') + Value;
  const ArmazemIni::Pos p = doc.Procurar(Section, Ident);
  const ArmazemIni::Pos h = doc.Cabecalho(Section);
  if (p != doc.Fim()) {
    doc.Substituir(p, p->secao, linha);
  } else if (h == doc.Fim()) {
    doc.Inserir(doc.Fim(), Section, QLatin1Char('[') + Section + QLatin1Char(']'));
    doc.Inserir(doc.Fim(), Section, linha);
  } else {
    // After the section's last non-empty line: blank lines that part it from
    // the next section stay below.
    ArmazemIni::Pos ultima = h;
    const ArmazemIni::Pos fim = doc.FimDoBloco(h);
    for (ArmazemIni::Pos q = std::next(h); q != fim; ++q)
      if (!q->texto.trimmed().isEmpty()) ultima = q;
    doc.Inserir(std::next(ultima), h->secao, linha);
  }
  Salvar();
}

void TPerfil::WriteInteger(const QString& Section, const QString& Ident, int Value) {
  WriteString(Section, Ident, QString::number(Value));
}

void TPerfil::WriteBool(const QString& Section, const QString& Ident, bool Value) {
  WriteString(Section, Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TPerfil::DeleteKey(const QString& Section, const QString& Ident) {
  Atualizar();
  ExigirLeitura();
  const ArmazemIni::Pos p = e_->doc.Procurar(Section, Ident);
  if (p == e_->doc.Fim()) return;
  e_->doc.Apagar(p);
  Salvar();
}

void TPerfil::EraseSection(const QString& Section) {
  Atualizar();
  ExigirLeitura();
  if (e_->doc.Cabecalho(Section) == e_->doc.Fim()) return;
  e_->doc.ApagarSecao(Section);
  Salvar();
}

void TPerfil::IniciarLote() {
  Atualizar();
  e_->lote = true;
}

void TPerfil::ConcluirLote() {
  Estado& e = *e_;
  e.lote = false;
  if (!e.pendente) return;
  e.pendente = false;
  Salvar();
}

void LimparSecaoIni(const QString& secao, TPerfil& ini) {
  const QStringList chaves = ini.ReadSection(secao);
  for (const QString& chave : chaves) ini.DeleteKey(secao, chave);
}
