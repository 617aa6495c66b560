#pragma once
// The fiscal printer vendor's library that turns the printer's memory dump
// into text files.  It is not part of the system: the installation names its
// two files (one per family of printer models) in \ini\config.ini, section
// "MemoriaFiscal", keys "Biblioteca1" and "Biblioteca2" — a name for the
// loader's search or a path.  Without them every operation answers -1.
#include <QString>
#include <memory>

class QLibrary;

// The 21 texts of the type-E records export, in the order the library takes
// them.
struct RegistrosTipoE {
  QString MemFileName, ReportFileName, DataInicial, DataFinal, RazaoSocial, Endereco, Modelo, Cmd, CRZ, CRO, COO,
      GNF, CCF, CVC, CBP, GRG, CMV, CFD, GT, NECF, BP;
};

// What the fiscal-books generator asks of the library; -1 when the library
// or the operation is not there (the caller decides what that means).
class MemoriaFiscal {
public:
  virtual ~MemoriaFiscal() = default;

  // Set by the caller: true chooses the second family of printer models.
  bool SegundaFamilia = false;

  virtual int GerarRegistrosTipoE(const RegistrosTipoE& r) = 0;
  virtual int GerarTextoPorCoo(const QString& mfdFileName, const QString& txtFileName, int usuario, int cooInicial,
                               int cooFinal) = 0;
};

class TBibliotecaMemoriaFiscal : public MemoriaFiscal {
public:
  // The files named in the installation's config.ini.
  TBibliotecaMemoriaFiscal();
  TBibliotecaMemoriaFiscal(const QString& arquivo1, const QString& arquivo2);
  ~TBibliotecaMemoriaFiscal() override;

  int GerarRegistrosTipoE(const RegistrosTipoE& r) override;
  int GerarTextoPorCoo(const QString& mfdFileName, const QString& txtFileName, int usuario, int cooInicial,
                       int cooFinal) override;

  bool Carregada() const { return carregada_; }
  bool SegundaCarregada() const { return segundaCarregada_; }

private:
  bool EscolherArquivo();
  void Carregar(const QString& arquivo);
  void Liberar();
  void* Resolver(void*& ponteiro, const char* exportacao);

  QString arquivos_[2];
  std::unique_ptr<QLibrary> biblioteca_;
  bool carregada_ = false;
  bool segundaCarregada_ = false;
  void* registrosTipoE_ = nullptr;
  void* textoPorCoo_ = nullptr;
};

// The program's one instance, created on first use with the first family
// loaded.
TBibliotecaMemoriaFiscal& BibliotecaMemoriaFiscal();

// The library the forms call: BibliotecaMemoriaFiscal() unless another one
// is installed (a test's stand-in).  InstalarMemoriaFiscal returns the one
// installed before; nullptr puts the program's own back.
MemoriaFiscal& MemoriaFiscalEmUso();
MemoriaFiscal* InstalarMemoriaFiscal(MemoriaFiscal* m);
