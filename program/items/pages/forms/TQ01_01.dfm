object Q01_01: TQ01_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 657
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object BodyLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 78
    Text.Strings = (
      '<s1><T1>Income<.>'
      'There are 8 categories of income. Each category holds the income items'
      'that belong together; you are asked the minimum number of questions:'
      'a category whose items do not concern you takes one answer.'
      '<s2><T1>Salary and Wages<.>'
      'You have finished the category Salary and Wages. Next takes you to'
      'Payments, Allowances, Australian Pensions and Annuities.'
      '<s3><T1>Payments, Allowances, Australian Pensions and Annuities<.>'
      'You have finished the category Payments, Allowances, Australian'
      'Pensions and Annuities. Next takes you to Property and Investment.'
      '<s4><T1>Property and Investment<.>'
      'You have finished the category Property and Investment. Next takes'
      'you to Partnerships and Trusts.'
      '<s5><T1>Partnerships and Trusts<.>'
      'You have finished the category Partnerships and Trusts. Next takes'
      'you to Capital Gains.'
      '<s6><T1>Capital Gains<.>'
      'You have finished the category Capital Gains. Next takes you to'
      'Business and professional income.'
      '<s7><T1>Business and professional income<.>'
      'You have finished the category Business and professional income.'
      'Next takes you to Foreign income.'
      '<s8><T1>Foreign income<.>'
      'You have finished the category Foreign income. Next takes you to'
      'Other income.'
      '<s9><T1>Other income<.>'
      'You have finished the category Other income, and with it the income'
      'section. Next takes you to the deductions.')
  end
  object SalaryBox: TTextLbl
    Tag = 501
    Left = 8
    Top = 94
    Width = 221
    Height = 30
    Cursor = crHandPoint
    PopupMenu = SalaryMenu
    BevelOuter = bvRaised
    BevelWidth = 2
    Text.Strings = (
      '<Y7;X108;AC;T1>Salary and Wages')
    OnClick = BoxClick
    OnMouseDown = BoxMouseDown
  end
  object PaymentsBox: TTextLbl
    Tag = 1101
    Left = 237
    Top = 94
    Width = 221
    Height = 30
    Cursor = crHandPoint
    PopupMenu = PaymentsMenu
    BevelOuter = bvRaised
    BevelWidth = 2
    Text.Strings = (
      '<Y0;X108;AC;T1;S8>Payments, Allowances,'
      'Pensions, Annuities')
    OnClick = BoxClick
    OnMouseDown = BoxMouseDown
  end
  object PropertyBox: TTextLbl
    Tag = 1501
    Left = 8
    Top = 130
    Width = 221
    Height = 30
    Cursor = crHandPoint
    PopupMenu = PropertyMenu
    BevelOuter = bvRaised
    BevelWidth = 2
    Text.Strings = (
      '<Y7;X108;AC;T1>Property and Investment')
    OnClick = BoxClick
    OnMouseDown = BoxMouseDown
  end
  object TrustsBox: TTextLbl
    Tag = 2001
    Left = 237
    Top = 130
    Width = 221
    Height = 30
    Cursor = crHandPoint
    PopupMenu = TrustsMenu
    BevelOuter = bvRaised
    BevelWidth = 2
    Text.Strings = (
      '<Y7;X108;AC;T1>Trusts and Partnerships')
    OnClick = BoxClick
    OnMouseDown = BoxMouseDown
  end
  object CapitalGainsBox: TTextLbl
    Tag = 2201
    Left = 8
    Top = 166
    Width = 221
    Height = 30
    Cursor = crHandPoint
    PopupMenu = CapitalGainsMenu
    BevelOuter = bvRaised
    BevelWidth = 2
    Text.Strings = (
      '<Y7;X108;AC;T1>Capital Gains')
    OnClick = BoxClick
    OnMouseDown = BoxMouseDown
  end
  object BusinessBox: TTextLbl
    Tag = 2501
    Left = 237
    Top = 166
    Width = 221
    Height = 30
    Cursor = crHandPoint
    PopupMenu = BusinessMenu
    BevelOuter = bvRaised
    BevelWidth = 2
    Text.Strings = (
      '<Y7;X108;AC;T1>Business Income')
    OnClick = BoxClick
    OnMouseDown = BoxMouseDown
  end
  object ForeignBox: TTextLbl
    Tag = 3001
    Left = 8
    Top = 202
    Width = 221
    Height = 30
    Cursor = crHandPoint
    PopupMenu = ForeignMenu
    BevelOuter = bvRaised
    BevelWidth = 2
    Text.Strings = (
      '<Y7;X108;AC;T1>Foreign Income')
    OnClick = BoxClick
    OnMouseDown = BoxMouseDown
  end
  object OtherBox: TTextLbl
    Tag = 3301
    Left = 237
    Top = 202
    Width = 221
    Height = 30
    Cursor = crHandPoint
    PopupMenu = OtherMenu
    BevelOuter = bvRaised
    BevelWidth = 2
    Text.Strings = (
      '<Y7;X108;AC;T1>Other Income')
    OnClick = BoxClick
    OnMouseDown = BoxMouseDown
  end
  object WaysLbl: TTextLbl
    Left = 8
    Top = 244
    Width = 450
    Height = 106
    Text.Strings = (
      '<T1>There are five ways on from here:<.>'
      '<X10>- <T1>Next<.> takes you to the next category;'
      '<X10>- a click on a box takes you to the first page of its category;'
      '<X10>- a right click on a box lists its items: choose one to go to it;'
      '<X10>- a left click on the navigator bar takes you to a section of the interview;'
      '<X10>- a right click on the navigator bar lists the pages of a section.')
  end
  object SalaryMenu: TPopupMenu
    AutoPopup = False
    Left = 400
    Top = 8
    object SalaryMenuItem1: TMenuItem
      Tag = 501
      Caption = '1   - Salary and wages'
      OnClick = MenuItemClick
    end
    object SalaryMenuItem2: TMenuItem
      Tag = 601
      Caption = '2   - Allowances, earnings, tips, director''s fees etc.'
      OnClick = MenuItemClick
    end
    object SalaryMenuItem3: TMenuItem
      Tag = 501
      Caption = '3   - Lump sum payments'
      OnClick = MenuItemClick
    end
    object SalaryMenuItem4: TMenuItem
      Tag = 701
      Caption = '4   - Eligible termination payments'
      OnClick = MenuItemClick
    end
    object SalaryMenuItem5: TMenuItem
      Tag = 801
      Caption = '8   - Attributed personal services income'
      OnClick = MenuItemClick
    end
    object SalaryMenuItem6: TMenuItem
      Tag = 901
      Caption = '9   - Total reportable fringe benefits amounts'
      OnClick = MenuItemClick
    end
  end
  object PaymentsMenu: TPopupMenu
    AutoPopup = False
    Left = 416
    Top = 8
    object PaymentsMenuItem1: TMenuItem
      Tag = 1101
      Caption = '5   - Commonwealth government allowances && payments'
      OnClick = MenuItemClick
    end
    object PaymentsMenuItem2: TMenuItem
      Tag = 1201
      Caption = '6   - Commonwealth government pensions && allowances'
      OnClick = MenuItemClick
    end
    object PaymentsMenuItem3: TMenuItem
      Tag = 1301
      Caption = '7   - Other Australian pensions or annuities'
      OnClick = MenuItemClick
    end
  end
  object PropertyMenu: TPopupMenu
    AutoPopup = False
    Left = 432
    Top = 8
    object PropertyMenuItem1: TMenuItem
      Tag = 1501
      Caption = '10 - Gross interest'
      OnClick = MenuItemClick
    end
    object PropertyMenuItem2: TMenuItem
      Tag = 1601
      Caption = '11 - Dividends'
      OnClick = MenuItemClick
    end
    object PropertyMenuItem3: TMenuItem
      Tag = 1701
      Caption = '20 - Rent'
      OnClick = MenuItemClick
    end
    object PropertyMenuItem4: TMenuItem
      Tag = 1801
      Caption = '21 - Bonuses from life insurance companies'
      OnClick = MenuItemClick
    end
  end
  object TrustsMenu: TPopupMenu
    AutoPopup = False
    Left = 448
    Top = 8
    object TrustsMenuItem1: TMenuItem
      Tag = 2001
      Caption = '12 - Partnerships and trusts'
      OnClick = MenuItemClick
    end
  end
  object CapitalGainsMenu: TPopupMenu
    AutoPopup = False
    Left = 400
    Top = 24
    object CapitalGainsMenuItem1: TMenuItem
      Tag = 2201
      Caption = '17 - Capital gains'
      OnClick = MenuItemClick
    end
  end
  object BusinessMenu: TPopupMenu
    AutoPopup = False
    Left = 416
    Top = 24
    object BusinessMenuItem1: TMenuItem
      Tag = 2501
      Caption = '13 - Personal services income'
      OnClick = MenuItemClick
    end
    object BusinessMenuItem2: TMenuItem
      Tag = 2601
      Caption = '14 - Net income or loss from business'
      OnClick = MenuItemClick
    end
    object BusinessMenuItem3: TMenuItem
      Tag = 2701
      Caption = '15 - Deferred non-commercial business losses'
      OnClick = MenuItemClick
    end
    object BusinessMenuItem4: TMenuItem
      Tag = 2801
      Caption = '16 - Net income equalisation &&/or farm management deposits or withdrawals'
      OnClick = MenuItemClick
    end
  end
  object ForeignMenu: TPopupMenu
    AutoPopup = False
    Left = 432
    Top = 24
    object ForeignMenuItem1: TMenuItem
      Tag = 3001
      Caption = '18 - Foreign entities'
      OnClick = MenuItemClick
    end
    object ForeignMenuItem2: TMenuItem
      Tag = 3101
      Caption = '19 - Foreign source income && foreign assets'
      OnClick = MenuItemClick
    end
  end
  object OtherMenu: TPopupMenu
    AutoPopup = False
    Left = 448
    Top = 24
    object OtherMenuItem1: TMenuItem
      Tag = 3301
      Caption = '22 - Special professional income'
      OnClick = MenuItemClick
    end
    object OtherMenuItem2: TMenuItem
      Tag = 3303
      Caption = '22 - Other income'
      OnClick = MenuItemClick
    end
  end
end
