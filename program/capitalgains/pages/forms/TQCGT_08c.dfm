object QCGT_08c: TQCGT_08c
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Trust other than unit trust'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 15
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 330
    Text.Strings = (
      '<T1>Trust other than unit trust<.>'
      ''
      'Each CGT event of an interest in a trust other than a unit trust is'
      'entered on its own worksheet, over the Sections below. Answer each'
      'Section in turn; the program works out the capital gain or capital'
      'loss from them.'
      ''
      '- Section 1  Registration and acquisition'
      '- Section 4  Capital gain as part of a trust distribution'
      '- Section 8  Entry of calculated capital gain or capital loss amount')
  end
end
