object Lodge01: TLodge01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Do you have to lodge a tax return?'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 3
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Font.Name = 'Arial'
    Font.Height = -12
    Text.Strings = (
      'Now that you have entered your personal details, you need to answer a'
      'few questions to work out if you need to lodge a tax return for 2000-2001.')
  end
  object TextLbl2: TTextLbl
    Left = 8
    Top = 296
    Width = 450
    Height = 53
    Font.Name = 'Arial'
    Font.Height = -12
    Color = 9502719
    CalculateHeight = True
    ParentBottomMargin = 8
    Text.Strings = (
      '<X10>If you don''t need to lodge a tax return this year, you may need to send the'
      'Corvath a Non-Lodgment Advice. The next few questions will enable you to'
      'work this out.')
  end
end
