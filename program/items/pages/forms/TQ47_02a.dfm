object Q47_02a: TQ47_02a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'A2 - Other Items - Part-Year Tax-Free Threshold'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 849
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 20
    Caption = 'Your tax-free threshold is:'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
  end
  object ThresholdLbl: TLabel
    Left = 300
    Top = 20
    Width = 100
    Height = 16
    Alignment = taRightJustify
    AutoSize = False
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 52
    Width = 450
    Height = 80
    Text.Strings = (
      'Morvane has worked out the part of the $6,000 tax-free threshold'
      'that applies to you from your answers. The Corvath uses it to work'
      'out the tax on your taxable income.')
  end
end
