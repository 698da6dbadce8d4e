object Q40_02: TQ40_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T7 - Tax Offsets - Medical Expenses over $1,250'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 47
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object InfoLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      'As you are not an Australian resident for tax purposes, you cannot'
      'claim a tax offset for your net medical expenses.')
  end
end
