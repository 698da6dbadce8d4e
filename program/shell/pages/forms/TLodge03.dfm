object Lodge03: TLodge03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Do you have to lodge a tax return?'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 962
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = YesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 230
    Font.Name = 'Arial'
    Font.Height = -12
    Text.Strings = (
      '<T1>Did any of the following apply to you during 2000-2001?<.>'
      '<Y20><X5>'#149'<X15>You received a <C12;J2>Commonwealth of Australia government allowance or '
      'payment<.> and you had other income.'
      '<Y55><X5>'#149'<X15>You received a <C12;J14>Commonwealth of Australia government pension or '
      'allowance<.> and your taxable income was more than the following '
      'relevant amount:'
      '<X20>'#149'<X30>if you were single or widowed at any time during the year - $15,970 '
      '<X20>'#149'<X30>if you had a spouse but either of you lived in a nursing home or you '
      'had to live apart due to illness - $15,164'
      '<X20>'#149'<X30>if you lived with your spouse for the full year - $13,305'
      '<Y180><X0>Your taxable income does not include <C12;J1>exempt income<.>')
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
      '<X10>If any of the above applied to you, click <T1>Yes<.>. <T2>Morvane<.> will take you to'
      'the next section as you will need to lodge a tax return.'
      'If none of the above applied to you, click <T1>No<.>.')
  end
end
