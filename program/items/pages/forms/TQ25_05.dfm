object Q25_05: TQ25_05
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D5 - Deductions - Other Work Related Deductions'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 166
  PixelsPerInch = 96
  TextHeight = 13
  object IntroLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 56
    Text.Strings = (
      '<T1>Based on the details entered the total other work related<.>'
      '<T1>deduction amount you are claiming is:<.>')
  end
  object AmountLbl: TLabel
    Tag = 88
    Left = 8
    Top = 70
    Width = 200
    Height = 20
    Font.Name = 'Arial'
    Font.Height = -16
    Font.Style = [fsBold]
    ParentFont = False
  end
end
