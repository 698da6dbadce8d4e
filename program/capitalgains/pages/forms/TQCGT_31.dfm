object QCGT_31: TQCGT_31
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Bankruptcy'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 330
    Text.Strings = (
      '<T1>Do you have another payment you made in respect of a debt included in'
      'a capital loss, such capital loss being denied to you because you'
      'became a bankrupt?<.>')
  end
end
